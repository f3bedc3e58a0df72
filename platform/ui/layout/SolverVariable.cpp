#include "platform/ui/layout/SolverVariable.h"

#include <utility>

SolverVariable::SolverVariable(std::string name)
    : state_(std::make_shared<State>(State { std::move(name), 0 }))
{
}
