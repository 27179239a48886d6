#pragma once
#include "project/kavo_params.h"
#include "project/ondar_params.h"
#include "project/project_header.h"
#include "project/project_state.h"
#include "project/vesk_params.h"

namespace vesk {

// The open project: its header, file state, and each parameter record twice,
// the stored copy (file, dialogs) and the working copy (calculations,
// reports, drawings).
struct ProjectDocument {
    ProjectHeader Header;
    ProjectState State;
    VeskParams VeskInput, VeskWork;
    KavoParams KavoInput, KavoWork;
    OndarParams OndarInput, OndarWork;
};

}  // namespace vesk
