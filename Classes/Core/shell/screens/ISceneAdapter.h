#pragma once

#include "SceneTypes.h"

// What a picture loader calls once a screen's pictures are in.
class ISceneAdapter {
public:
    virtual void switchScene(SceneChange change) = 0;

protected:
    virtual ~ISceneAdapter() = default;
};
