// The resources of the help screens: the core names a help screen by what
// it explains; the shell draws the bitmap named here.
#pragma once

#include "calc/key_catalogue.h"

namespace qv {

// Indexed by HelpScreen (shell/key_geometry_table.cpp); null for None.
extern const char* const kHelpScreenResources[kHelpScreenCount];

inline const char* help_resource(HelpScreen screen) {
    return kHelpScreenResources[static_cast<int>(screen)];
}

// Indexed by Alert (shell/key_geometry_table.cpp).
extern const char* const kAlertResources[kAlertCount];

}  // namespace qv
