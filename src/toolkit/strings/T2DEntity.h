/// A 2D text object that can be destroyed through a reference (`T2D::safeDestroy`).
#pragma once

class T2DEntity {
public:
    virtual ~T2DEntity() = default;
    virtual void destroy() = 0;
};
