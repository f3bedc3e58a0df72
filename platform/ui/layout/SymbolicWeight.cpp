#include "platform/ui/layout/SymbolicWeight.h"

#include <cmath>

namespace {

constexpr double epsilon = 1.0e-8;

bool nearZero(double value) { return std::fabs(value) < epsilon; }

}

SymbolicWeight SymbolicWeight::at(double level, double amount)
{
    SymbolicWeight weight;
    if (!nearZero(amount))
        weight.components_.emplace_back(level, amount);
    return weight;
}

int SymbolicWeight::sign() const
{
    if (components_.empty())
        return 0;
    return components_.front().second < 0 ? -1 : 1;
}

void SymbolicWeight::addScaled(const SymbolicWeight& other, double factor)
{
    if (other.components_.empty() || factor == 0)
        return;
    std::vector<std::pair<double, double>> merged;
    merged.reserve(components_.size() + other.components_.size());
    auto mine = components_.begin();
    auto theirs = other.components_.begin();
    auto push = [&](double level, double amount) {
        if (!nearZero(amount))
            merged.emplace_back(level, amount);
    };
    while (mine != components_.end() || theirs != other.components_.end()) {
        if (theirs == other.components_.end() || (mine != components_.end() && mine->first > theirs->first)) {
            push(mine->first, mine->second);
            ++mine;
        } else if (mine == components_.end() || theirs->first > mine->first) {
            push(theirs->first, theirs->second * factor);
            ++theirs;
        } else {
            push(mine->first, mine->second + theirs->second * factor);
            ++mine;
            ++theirs;
        }
    }
    components_ = std::move(merged);
}

SymbolicWeight SymbolicWeight::scaled(double factor) const
{
    SymbolicWeight result;
    result.addScaled(*this, factor);
    return result;
}

bool operator<(const SymbolicWeight& a, const SymbolicWeight& b)
{
    SymbolicWeight difference = a;
    difference.addScaled(b, -1);
    return difference.sign() < 0;
}
