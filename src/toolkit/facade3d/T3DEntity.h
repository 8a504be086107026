/// A destroyable 3D object of the toolkit (the 3D buttons), for `T3D::safeDestroy`.
#pragma once

class T3DEntity {
public:
    virtual ~T3DEntity() = default;
    virtual void destroy() = 0;
};
