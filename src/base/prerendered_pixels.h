#pragma once
// The pre-rendered pictures as premultiplied ARGB pixels, made at build time
// from src/base/prerendered (see pictures.h); the list ends with an empty
// entry.

#include <QtGlobal>

namespace pictures {

struct PrerenderedPixels {
    const char *window;
    const char *control;
    int width, height;
    const quint32 *pixels;
};

extern const PrerenderedPixels prerenderedPixels[];

} // namespace pictures
