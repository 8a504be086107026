/// What the four modal dialogs share: the one view a dialog owns at a time, and its entries on
/// the back-key stack. A dialog object belongs to its caller; the back-key entries it pushed
/// reach it only while it lives, and it takes them off the stack when it goes.
#pragma once

#include "engine/scene/Ref.h"
#include "ui/back/BackStack.h"

#include <cstdint>
#include <memory>
#include <vector>

template <class View> class ModalDialog {
public:
    ModalDialog() = default;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;
    ~ModalDialog() {
        for (uint64_t id : m_backEntries)
            BackStack::removeCallback(id);
        if (View* v = dialogUI.get()) v->dropListeners(this);
        closeView();
    }

    /// The open view, or nullptr.
    View* view() const { return dialogUI.get(); }
    bool isOpen() const { return view() != nullptr; }

protected:
    /// Pushes `handler` of the derived dialog on the back-key stack.
    template <class D> void pushBackKeyHandler(D* self, void (D::*handler)()) {
        std::weak_ptr<bool> alive = m_alive;
        const uint64_t id = BackStack::addCallback([alive, self, handler] {
            if (!alive.expired()) (self->*handler)();
        });
        if (id != 0) m_backEntries.push_back(id);
    }
    /// Destroys the open view, if any, and forgets it.
    void closeView() {
        if (View* v = dialogUI.get()) v->destroy();
        dialogUI = nullptr;
    }

    engine::Ref<View> dialogUI;

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<uint64_t> m_backEntries;
};
