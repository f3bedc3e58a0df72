#pragma once

#include <memory>
#include <string>

// A value the solver computes. Copies share one identity, so the caller keeps a handle and reads
// the value after SimplexSolver::updateVariables().
class SolverVariable {
public:
    explicit SolverVariable(std::string name = {});

    const std::string& name() const { return state_->name; }
    double value() const { return state_->value; }
    void setValue(double value) { state_->value = value; }

    const void* identity() const { return state_.get(); }

    friend bool operator==(const SolverVariable& a, const SolverVariable& b) { return a.state_ == b.state_; }
    friend bool operator<(const SolverVariable& a, const SolverVariable& b) { return a.state_ < b.state_; }

private:
    struct State {
        std::string name;
        double value = 0;
    };
    std::shared_ptr<State> state_;
};
