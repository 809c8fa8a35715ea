#pragma once

#include <QProcessEnvironment>
#include <QString>

// Which renderer draws the windows. Without a GPU, OpenGL runs on the CPU through a general
// rasterizer that costs about 90 MiB and compiles every shader at start-up; Qt Quick's own
// software renderer draws these flat views with a fraction of that and repaints only what
// changed. With a GPU, Qt's default stays.
namespace SceneGraphBackend {

// Whether to draw in software: no render node under `deviceFolder` (the kernel lists every GPU
// that can render there), and no renderer chosen through Qt's own environment variables.
bool prefersSoftware(const QProcessEnvironment &environment, const QString &deviceFolder);
// Called before the first window.
void choose();

} // namespace SceneGraphBackend
