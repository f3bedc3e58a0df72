#pragma once

#include <optional>

// A system library opened when it is first needed instead of being linked: a linked library is
// mapped and relocated at every start, whether that run uses it or not. Never closed, since what
// the library made may live as long as the program.
class SharedLibrary {
public:
    // Opens the library by its soname; none (with a warning that `withoutIt` cannot be done) when
    // it cannot be opened.
    static std::optional<SharedLibrary> open(const char* soname, const char* withoutIt);

    // Points `slot` at the library's function `name`; false (with a warning) when it has none.
    template <typename Function>
    bool find(const char* name, Function& slot) const
    {
        slot = reinterpret_cast<Function>(symbol(name));
        return slot != nullptr;
    }

    // A table of the library's functions, filled by `findAll(library, table)` (false when one is
    // missing); none when the library cannot be opened or lacks a function.
    template <typename Table, typename FindAll>
    static std::optional<Table> loadTable(const char* soname, const char* withoutIt, FindAll findAll)
    {
        const auto library = open(soname, withoutIt);
        Table table {};
        if (!library || !findAll(*library, table))
            return std::nullopt;
        return table;
    }

private:
    SharedLibrary(void* handle, const char* soname) : handle_(handle), soname_(soname) {}
    void* symbol(const char* name) const;

    void* handle_;
    const char* soname_;
};
