/*
 * Keeps a list of enabled cameras and does the matrix and point arithmetic for each. Conversions
 * pass through viewport space: world points are projected into it, screen points are scaled into
 * it by the pixel rectangle, and rays start from it. The view-projection matrix and frustum share
 * one cache, checked on each request. The list holds plain pointers, so a camera must leave it
 * before its memory goes.
 */
#include "engine/render/Camera.h"

#include "engine/base/Screen.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void forget(Camera* camera) {
    std::erase(enabledCameras(), camera);
}

} // namespace

Camera* Camera::main() {
    // The list is in order of enabling, so among several tagged cameras the earliest enabled wins;
    // the tag is read afresh on each call.
    for (Camera* camera : enabledCameras())
        if (camera->object().tag() == "MainCamera") return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::all() {
    return enabledCameras();
}

void Camera::onEnable() {
    // The search keeps a camera from being listed twice if it is enabled again without a disable
    // between.
    if (std::find(enabledCameras().begin(), enabledCameras().end(), this) == enabledCameras().end())
        enabledCameras().push_back(this);
}

void Camera::onDisable() {
    forget(this);
}

Camera::~Camera() {
    // Covers a camera destroyed while still enabled; erasing one already gone from the list does
    // nothing.
    forget(this);
}

void Camera::describe(Fields& f) {
    f.add("projection", m_projection)
        .add("fieldOfView", m_fieldOfView)
        .add("orthographicSize", m_orthographicSize);
    f.add("near", m_near).add("far", m_far).add("depth", m_depth).add("clearMode", m_clearMode);
    f.add("background", m_background).add("cullingMask", m_cullingMask).add("viewportRect", m_viewportRect);
    f.add("targetTexture", m_target);
}

void Camera::setClipPlanes(float nearDistance, float farDistance) {
    m_near = nearDistance;
    m_far = farDistance;
}

vec2 Camera::targetSize() const {
    if (m_target) return {static_cast<float>(m_target->width()), static_cast<float>(m_target->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

ScreenRect Camera::pixelRect() const {
    const vec2 size = targetSize();
    // The corners are clamped, not the width and height, so a rectangle hanging over the edge is
    // cut. With x = -0.25 and width 0.5 on an 800-pixel target, the corners become 0 and 0.25,
    // leaving 200 pixels from the left edge.
    const float x0 = std::clamp(m_viewportRect.x, 0.0f, 1.0f), y0 = std::clamp(m_viewportRect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(m_viewportRect.x + m_viewportRect.z, 0.0f, 1.0f);
    const float y1 = std::clamp(m_viewportRect.y + m_viewportRect.w, 0.0f, 1.0f);
    return {x0 * size.x, y0 * size.y, (x1 - x0) * size.x, (y1 - y0) * size.y};
}

float Camera::aspect() const {
    const ScreenRect rect = pixelRect();
    // An empty rectangle answers 1, which avoids dividing by zero and keeps the projection finite.
    return rect.height > 0 ? rect.width / rect.height : 1.0f;
}

mat4 Camera::worldToCameraMatrix() const {
    // Position and rotation only: a scaled camera object does not stretch the view.
    const mat4 cameraToWorld =
        glm::translate(mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(cameraToWorld);
}

mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic()) {
        const float h = m_orthographicSize;
        // LH_NO means left-handed with depth from -1 to 1, OpenGL's clip range. A size of 5 at
        // aspect 2 spans -10..10 across and -5..5 up.
        return glm::orthoLH_NO(-h * a, h * a, -h, h, m_near, m_far);
    }
    return glm::perspectiveLH_NO(m_fieldOfView * DegToRad, a, m_near, m_far);
}

const mat4& Camera::viewProjection() const {
    // The projection is rebuilt on every call and compared, so setters need not clear the cache:
    // lens, clip planes, viewport and target size all show up in that matrix. A hit saves the view
    // inverse and the frustum.
    const CacheKey key{transform().version(), projectionMatrix()};
    if (!(key == m_cacheKey)) {
        m_cacheKey = key;
        m_viewProjection = key.projection * worldToCameraMatrix();
        m_frustum = Frustum(m_viewProjection);
    }
    return m_viewProjection;
}

const Frustum& Camera::frustum() const {
    // Called for its side effect: it brings m_frustum up to date with the matrix.
    viewProjection();
    return m_frustum;
}

vec3 Camera::worldToViewportPoint(vec3 world) const {
    const vec4 clip = viewProjection() * vec4(world, 1);
    // Distance along the view direction, not clip depth, so the result can go straight back into
    // viewportToWorldPoint. It is negative behind the camera.
    const float depth = glm::dot(world - transform().position(), transform().forward());
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depth};
}

vec3 Camera::worldToScreenPoint(vec3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

vec3 Camera::viewportToWorldPoint(vec3 viewport) const {
    // Undoes the mapping to 0..1. With a 60 degree view at distance 10, half the height is about
    // 5.77, so y = 0.75 becomes 0.5 here and ends about 2.89 above the centre line.
    const vec2 ndc = vec2(viewport) * 2.0f - 1.0f;
    const float distance = viewport.z;
    vec2 halfSize{0};
    if (orthographic()) {
        halfSize = vec2(m_orthographicSize * aspect(), m_orthographicSize);
    } else {
        const float tanHalf = std::tan(m_fieldOfView * 0.5f * DegToRad);
        halfSize = vec2(tanHalf * aspect(), tanHalf) * distance;
    }
    const vec3 local{ndc * halfSize, distance};
    return transform().position() + transform().rotation() * local;
}

vec3 Camera::screenToWorldPoint(vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

vec3 Camera::screenToViewportPoint(vec3 screen) const {
    const ScreenRect r = pixelRect();
    // An empty rectangle gives 0 rather than a division by zero; z passes through unchanged.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

vec3 Camera::viewportToScreenPoint(vec3 viewport) const {
    const ScreenRect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::viewportPointToRay(vec3 viewport) const {
    const vec3 onNear = viewportToWorldPoint({viewport.x, viewport.y, m_near});
    if (orthographic()) return Ray(onNear, transform().forward());
    // Perspective rays fan out from the camera's position, so the direction runs from there to the
    // near-plane point; orthographic rays all run parallel to forward.
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::screenPointToRay(vec3 screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

} // namespace engine
