#pragma once
// The JSON keys of `vesk-cli calc --json` live in the core, where the Python
// module reads them too.
#include "analysis/result_json.h"
