/// Downloads one picture (PNG) from a web address and hands it to a callback, on a scene object
/// of its own that goes when it is done. A failed download, or a body that is no picture, hands
/// the callback none. Nothing in the game calls it yet.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

class WWWImageDownload : public engine::Component {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Texture>)>;

    static void fetch(const std::string& _url, Callback _callback);

private:
    engine::Routine download(std::string url, Callback callback);
};
