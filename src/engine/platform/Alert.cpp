/*
 * Forwards alerts to one process-wide presenter, created as a HeadlessAlerts on first use.
 */
#include "engine/platform/Alert.h"

#include "engine/platform/HeadlessAlerts.h"

namespace engine {
namespace {

std::unique_ptr<AlertPresenter>& installed() {
    static std::unique_ptr<AlertPresenter> presenter = std::make_unique<HeadlessAlerts>();
    return presenter;
}

} // namespace

void Alert::show(AlertRequest request, AlertAnswer answer) {
    presenter().present(std::move(request), std::move(answer));
}

void Alert::setPresenter(std::unique_ptr<AlertPresenter> presenter) {
    // Null brings back HeadlessAlerts, so presenter() has an object to refer to. References it
    // gave out earlier end here with the old presenter.
    installed() = presenter ? std::move(presenter) : std::make_unique<HeadlessAlerts>();
}

AlertPresenter& Alert::presenter() {
    return *installed();
}

} // namespace engine
