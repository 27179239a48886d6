#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/map_axis.h"
#include "analysis/project_inputs.h"

namespace vesk::python {

// A value the module refuses: raised as vesk.InputError (a ValueError) with
// the field, the value and the valid range. It holds no Python object, so
// that code running without the interpreter lock may throw it.
struct InputFailure : std::runtime_error {
    InputFailure(const std::string& message, std::string field = "", std::optional<double> value = {},
                 std::string range = "")
        : std::runtime_error(message), Field(std::move(field)), Value(value), Range(std::move(range)) {}
    explicit InputFailure(const InputRefusal& refusal)
        : InputFailure(refusal.Message, refusal.Field, refusal.Value, refusal.ValidRange) {}
    std::string Field;
    std::optional<double> Value;
    std::string Range;
};

// The closest of `known` to an unknown name, as a "; did you mean 'a' or
// 'b'?" tail ("" when none is close). Needs the interpreter lock.
std::string DidYouMean(const std::string& name, const std::vector<std::string>& known);

// The design map's input names as the batch program writes them
// ("entry-centers"), or with '_' for '-' as Python keywords write them.
std::vector<std::string> MapInputNames(bool underscores);

// The input of a name of either spelling; InputFailure naming the closest
// inputs when there is none.
MapInput MapInputNamed(std::string name);

}  // namespace vesk::python
