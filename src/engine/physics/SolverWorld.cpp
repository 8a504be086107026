/*
 * Groups simulation islands by solver pass count and runs Bullet's constraint solver on each group
 * with that count. In a step, solveConstraints sorts the constraints by island, hands them to
 * m_islands through setup, and lets Bullet's island manager call processIsland. That call solves
 * at once or queues the island in a batch, and flushAll solves what is still queued. The pass
 * count reaches the solver through the step's shared btContactSolverInfo, which solve changes only
 * for the length of one call.
 */
#include "engine/physics/SolverWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <algorithm>
#include <vector>

namespace engine::physics {
namespace {

/// The island a constraint belongs to: its first body's, or the second's when the first is static.
int constraintIsland(const btTypedConstraint* c) {
    const btCollisionObject& a = c->getRigidBodyA();
    const btCollisionObject& b = c->getRigidBodyB();
    // With two static bodies the result is negative, so the constraint sorts to the front and no
    // island with an id of 0 or more picks it up.
    return a.getIslandTag() >= 0 ? a.getIslandTag() : b.getIslandTag();
}

/// Solves each island with the most solver passes any of its bodies asks for (a body's count is
/// kept in its user index 2; 0 takes the world's). Small islands of the same count are solved
/// together, as Bullet does.
class IslandSolver final : public btSimulationIslandManager::IslandCallback {
public:
    // Keeps plain pointers to the step's objects, so it must run before the islands of each step
    // are processed. Clearing the batches drops their pointers but keeps their pass counts and
    // array storage for reuse.
    void setup(btContactSolverInfo& info, btConstraintSolver& solver, btDispatcher& dispatcher,
               btTypedConstraint** constraints, int constraintCount) {
        m_info = &info;
        m_solver = &solver;
        m_dispatcher = &dispatcher;
        m_constraints = constraints;
        m_constraintCount = constraintCount;
        for (Batch& batch : m_batches)
            batch.clear();
    }

    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                       int manifoldCount, int islandId) override {
        // Starting from 0 makes a negative user index count as no request. Bodies asking for 0, 20
        // and 10 give 20; a single body asking for 4 among zeros gives 4, even when the world's
        // count is higher.
        int iterations = 0;
        for (int i = 0; i < bodyCount; ++i)
            iterations = std::max(iterations, bodies[i]->getUserIndex2());
        if (iterations <= 0) iterations = m_info->m_numIterations;

        // Bullet passes a negative id when it does not split the world into islands. The call then
        // covers all bodies and manifolds, so it takes the whole constraint list and skips the
        // batches.
        if (islandId < 0) {
            solve(bodies, bodyCount, manifolds, manifoldCount, m_constraints, m_constraintCount, iterations);
            return;
        }
        // The list is sorted by island, so the matches lie side by side and a start with a count
        // describes them. For tags 1, 1, 2, 2, 2 and island 2, first points at index 2 and count
        // is 3. In an unsorted list, first[i] would reach into other islands.
        btTypedConstraint** first = nullptr;
        int count = 0;
        for (int i = 0; i < m_constraintCount; ++i) {
            if (constraintIsland(m_constraints[i]) != islandId) continue;
            if (!first) first = &m_constraints[i];
            ++count;
        }
        Batch& batch = batchFor(iterations);
        for (int i = 0; i < bodyCount; ++i)
            batch.bodies.push_back(bodies[i]);
        for (int i = 0; i < manifoldCount; ++i)
            batch.manifolds.push_back(manifolds[i]);
        for (int i = 0; i < count; ++i)
            batch.constraints.push_back(first[i]);
        // Bodies do not count towards the size. With a minimum of 128, a batch holding 100
        // manifolds waits, and 30 more make 130 and solve it.
        if (batch.manifolds.size() + batch.constraints.size() > m_info->m_minimumSolverBatchSize)
            flush(batch);
    }

    void flushAll() {
        for (Batch& batch : m_batches)
            flush(batch);
    }

private:
    struct Batch {
        int iterations = 0;
        btAlignedObjectArray<btCollisionObject*> bodies;
        btAlignedObjectArray<btPersistentManifold*> manifolds;
        btAlignedObjectArray<btTypedConstraint*> constraints;
        void clear() {
            bodies.resize(0);
            manifolds.resize(0);
            constraints.resize(0);
        }
    };

    // Adding a batch may move the others in memory, so a returned reference holds only until the
    // next call. The linear search is enough for so few counts.
    Batch& batchFor(int iterations) {
        for (Batch& batch : m_batches)
            if (batch.iterations == iterations) return batch;
        m_batches.emplace_back();
        m_batches.back().iterations = iterations;
        return m_batches.back();
    }

    void flush(Batch& batch) {
        // Batches outlive the step that made them, so one whose pass count is not in use now is
        // empty here and is skipped.
        if (batch.bodies.size() == 0 && batch.manifolds.size() == 0 && batch.constraints.size() == 0) return;
        solve(batch.bodies.size() ? &batch.bodies[0] : nullptr, batch.bodies.size(),
              batch.manifolds.size() ? &batch.manifolds[0] : nullptr, batch.manifolds.size(),
              batch.constraints.size() ? &batch.constraints[0] : nullptr, batch.constraints.size(),
              batch.iterations);
        batch.clear();
    }

    void solve(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
               btTypedConstraint** constraints, int constraintCount, int iterations) {
        // The old count must come back after the call: processIsland reads the same field as the
        // world's default, and would otherwise take over the count of the island solved before.
        const int kept = m_info->m_numIterations;
        m_info->m_numIterations = iterations;
        m_solver->solveGroup(bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount,
                             *m_info, nullptr, m_dispatcher);
        m_info->m_numIterations = kept;
    }

    btContactSolverInfo* m_info = nullptr;
    btConstraintSolver* m_solver = nullptr;
    btDispatcher* m_dispatcher = nullptr;
    btTypedConstraint** m_constraints = nullptr;
    int m_constraintCount = 0;
    std::vector<Batch> m_batches; // a handful: one per distinct count
};

/// Bullet's world with the island solver above in place of its own.
class SolverWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void solveConstraints(btContactSolverInfo& info) override {
        // Sorts a copy, which leaves the world's own constraint list in the order it had.
        m_sortedConstraints.resize(m_constraints.size());
        for (int i = 0; i < m_constraints.size(); ++i)
            m_sortedConstraints[i] = m_constraints[i];
        m_sortedConstraints.quickSort([](const btTypedConstraint* a, const btTypedConstraint* b) {
            return constraintIsland(a) < constraintIsland(b);
        });
        btTypedConstraint** constraints = m_sortedConstraints.size() ? &m_sortedConstraints[0] : nullptr;
        m_islands.setup(info, *m_constraintSolver, *getDispatcher(), constraints, m_sortedConstraints.size());
        m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
        m_islandManager->buildAndProcessIslands(getDispatcher(), this, &m_islands);
        // Batches that stayed under the minimum size are solved only here. This has to come before
        // allSolved, which ends the solver's work for the step.
        m_islands.flushAll();
        m_constraintSolver->allSolved(info, m_debugDrawer);
    }

private:
    IslandSolver m_islands;
};

} // namespace

std::unique_ptr<btDiscreteDynamicsWorld> makeSolverWorld(btDispatcher* dispatcher,
                                                         btBroadphaseInterface* broadphase,
                                                         btConstraintSolver* solver,
                                                         btCollisionConfiguration* configuration) {
    // The world does not take ownership of the dispatcher, broadphase, solver or configuration
    // passed in, so the caller must keep them alive longer than the world.
    return std::make_unique<SolverWorld>(dispatcher, broadphase, solver, configuration);
}

} // namespace engine::physics
