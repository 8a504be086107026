/// How the buttons hand their stored event objects to the bus: only when set and not None.
#pragma once

#include <memory>

class PEventObject;

void dispatchWhenSet(const std::shared_ptr<const PEventObject>& _event);
