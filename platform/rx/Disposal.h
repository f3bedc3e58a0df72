#pragma once

namespace rx {

// The shared state behind a Disposable: something that can be ended once.
//
// Subclasses say what ending means in onDispose(). A disposal can also end without being asked
// (its source went away, a take() has had its values); it then reports isDisposed() so that bags
// can drop it.
class Disposal {
public:
    virtual ~Disposal() = default;
    Disposal() = default;
    Disposal(const Disposal&) = delete;
    Disposal& operator=(const Disposal&) = delete;

    // Idempotent: onDispose runs at most once.
    void dispose();
    virtual bool isDisposed() const { return disposed_; }

protected:
    virtual void onDispose() = 0;
    // Ends without running onDispose, for a disposal whose source has already gone.
    void markDisposed() { disposed_ = true; }

private:
    bool disposed_ = false;
};

} // namespace rx
