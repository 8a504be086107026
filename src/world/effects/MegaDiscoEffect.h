/// The disco lights and particles of the frenzy, made once a run of the application.
#pragma once

class MegaDiscoEffect {
public:
    static void checkIfNeeded();
    static void unload();
};
