#pragma once
// A project run without windows; the session lives in the core, where the
// Python module uses it too.
#include "analysis/batch_session.h"
