/// The goals of tutorial lessons. Each task listens to one game signal from its creation, and on
/// reaching its goal raises `taskCompletedEvent` and removes itself. The shipped tutorial uses
/// only `TutorialSmashDesk`; the coin, power-up and combo tasks are lessons nothing starts.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class BaseProp;
class ComboPropDestruction;

class ITutorial : public engine::Component {
public:
    engine::Signal<> taskCompletedEvent;
    template <class C> void addTaskCompletedListener(C* owner, void (C::*method)()) {
        taskCompletedEvent.remove(owner, method);
        taskCompletedEvent.add(owner, method);
    }
    template <class C> void removeTaskCompletedListener(C* owner, void (C::*method)()) {
        taskCompletedEvent.remove(owner, method);
    }
    void onDestroy() override {
        unsubscribe();
        taskCompletedEvent.clear();
    }

protected:
    /// Raises the completion once and removes the task.
    void complete();
    virtual void unsubscribe() = 0;

private:
    bool m_completed = false;
};

/// A table and a chair broken, in either order.
class TutorialSmashDesk : public ITutorial {
public:
    bool firstPropDestroyed = false;  // the table
    bool secondPropDestroyed = false; // the chair
    void awake() override;

private:
    void onPropDestroyed(BaseProp* _prop);
    void unsubscribe() override;
};

/// A big coin picked up.
class TutorialCoins : public ITutorial {
public:
    void awake() override;

private:
    void onCoin(int _amount);
    void unsubscribe() override;
};

/// The time freeze started.
class TutorialPowerup : public ITutorial {
public:
    void awake() override;

private:
    void onFreeze() { complete(); }
    void unsubscribe() override;
};

/// A combo of copiers completed.
class TutorialEpicCombo : public ITutorial {
public:
    void awake() override;

private:
    void onCombo(ComboPropDestruction* _combo);
    void unsubscribe() override;
};

/// A combo of monitors completed.
class TutorialMegaCombo : public ITutorial {
public:
    void awake() override;

private:
    void onCombo(ComboPropDestruction* _combo);
    void unsubscribe() override;
};
