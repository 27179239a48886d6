#pragma once

namespace vesk {

struct VeskParams;
struct Messenger;

// Checks the multiple-seam geometry of the working copy before a
// calculation. Shows the message of the first fault found and returns false;
// true when the geometry can be modelled.
bool ValidateMultiSeamInputs(const VeskParams& v, const Messenger& msg);

}  // namespace vesk
