#pragma once

#include <utility>
#include <vector>

// A cost with one component per priority level, compared level by level from the highest down.
// Optional constraints are weighed this way so that any error at a higher priority outweighs any
// error at a lower one, however large: a constraint at 251 always beats several at 250.
class SymbolicWeight {
public:
    SymbolicWeight() = default;
    static SymbolicWeight at(double level, double amount);

    bool isZero() const { return components_.empty(); }
    // The sign of the highest non-zero level: -1, 0 or 1.
    int sign() const;

    // Adds `other * factor`; components that cancel out are dropped.
    void addScaled(const SymbolicWeight& other, double factor);
    SymbolicWeight scaled(double factor) const;

    friend bool operator<(const SymbolicWeight& a, const SymbolicWeight& b);

private:
    // Sorted by level, highest first; no component is (near) zero.
    std::vector<std::pair<double, double>> components_;
};
