#include "dialogs/layoutsource.h"

namespace {
LayoutSource& Source() {
    static LayoutSource source;
    return source;
}
}  // namespace

void SetLayoutSource(LayoutSource source) {
    Source() = std::move(source);
}

std::unique_ptr<QWidget> LoadLayout(int nTemplateId, LayoutOrigin origin) {
    return Source() ? Source()(nTemplateId, origin) : nullptr;
}
