#pragma once

#include <cstdint>

// A column of the simplex tableau. External symbols stand for the caller's variables and are
// unrestricted; slack and error symbols are restricted to non-negative values; dummy symbols mark
// required equalities and never enter the basis.
struct SolverSymbol {
    enum class Kind : std::uint8_t { invalid, external, slack, error, dummy };

    std::uint64_t id = 0;
    Kind kind = Kind::invalid;

    bool isValid() const { return kind != Kind::invalid; }
    bool isExternal() const { return kind == Kind::external; }
    bool isDummy() const { return kind == Kind::dummy; }
    bool isPivotable() const { return kind == Kind::slack || kind == Kind::error; }

    friend bool operator==(const SolverSymbol& a, const SolverSymbol& b) { return a.id == b.id; }
    friend bool operator<(const SolverSymbol& a, const SolverSymbol& b) { return a.id < b.id; }
};
