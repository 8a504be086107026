#include "services/social/WWWImageDownload.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "services/platform/ServicePlatform.h"

void WWWImageDownload::fetch(const std::string& _url, Callback _callback) {
    engine::Object* holder = engine::Object::create("WWWDownload");
    auto* download = holder->addComponent<WWWImageDownload>();
    download->startRoutine(download->download(_url, std::move(_callback)));
}

engine::Routine WWWImageDownload::download(std::string url, Callback callback) {
    const std::shared_ptr<engine::net::WebRequest> request = ServicePlatform::web().get(url);
    // Asked frame by frame, not through a waiting condition: a capturing lambda in a co_await
    // that is dropped mid-wait (the world closing) was freed twice by GCC 12 (AddressSanitizer).
    while (!request->isDone())
        co_await engine::nextFrame();
    std::shared_ptr<engine::Texture> picture;
    const engine::net::WebResponse& response = request->response();
    if (!response.succeeded) {
        engine::log::warning("the picture {} was not downloaded: {}", url, response.error);
    } else if (auto image = engine::Image::readPng(response.body)) {
        picture = std::make_shared<engine::Texture>(std::move(*image));
    } else {
        engine::log::warning("the download of {} is no picture", url);
    }
    if (callback) callback(std::move(picture));
    engine::destroy(&object());
}
