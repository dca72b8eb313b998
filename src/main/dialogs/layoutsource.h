// Where the dialogs take the layouts that they build by themselves: the pages of the new-game dialog, the
// preference pages, the time dialog opened from a page. The program names the source once at start-up (the
// active language's layouts, and its own); without a source no such layout can be had.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

enum class LayoutOrigin {
    Language,  // the active language library's layout of the number
    Program    // the program's own layout of the number, whatever the language
};

using LayoutSource = std::function<std::unique_ptr<QWidget>(int nTemplateId, LayoutOrigin origin)>;

void SetLayoutSource(LayoutSource source);
// The layout of the number; null when there is no source or it has no such layout.
std::unique_ptr<QWidget> LoadLayout(int nTemplateId, LayoutOrigin origin = LayoutOrigin::Language);
