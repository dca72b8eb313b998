#include "preferences/pagerefresh.h"

void RefreshView(ViewRefresh) {}
