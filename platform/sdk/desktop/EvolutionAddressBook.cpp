#include "platform/sdk/desktop/EvolutionAddressBook.h"

#include <algorithm>
#include <optional>

#include <libebook/libebook.h>

#include "platform/foundation/SessionBus.h"
#include "platform/foundation/SharedLibrary.h"

namespace {

// The address-book library's functions read here, each named once: the field and the symbol.
#define KSMM_ADDRESS_BOOK_FUNCTIONS(F) \
    F(newRegistry, e_source_registry_new_sync) \
    F(enabledSources, e_source_registry_list_enabled) \
    F(connectBook, e_book_client_connect_sync) \
    F(fieldExists, e_book_query_field_exists) \
    F(queryText, e_book_query_to_string) \
    F(freeQuery, e_book_query_unref) \
    F(bookContacts, e_book_client_get_contacts_sync) \
    F(contactText, e_contact_get_const) \
    F(contactValue, e_contact_get)

// The library is loaded when the contacts are first read, never linked: linked, it and the data
// server's libraries it needs would be mapped at every start for a picker few runs open. Its
// object casts (E_CONTACT() and the like) call the library's type functions, so pointers are
// passed as they are.
struct AddressBookLibrary {
#define KSMM_ADDRESS_BOOK_FIELD(field, symbol) decltype(&symbol) field;
    KSMM_ADDRESS_BOOK_FUNCTIONS(KSMM_ADDRESS_BOOK_FIELD)
#undef KSMM_ADDRESS_BOOK_FIELD
};

const AddressBookLibrary* addressBookLibrary()
{
    static const std::optional<AddressBookLibrary> library = SharedLibrary::loadTable<AddressBookLibrary>(
        KSMM_ADDRESS_BOOK_LIBRARY, "the address book cannot be read",
        [](const SharedLibrary& loaded, AddressBookLibrary& functions) {
#define KSMM_ADDRESS_BOOK_FIND(field, symbol) &&loaded.find(#symbol, functions.field)
            return true KSMM_ADDRESS_BOOK_FUNCTIONS(KSMM_ADDRESS_BOOK_FIND);
#undef KSMM_ADDRESS_BOOK_FIND
        });
    return library ? &*library : nullptr;
}

// How long one book may take to come online before it is left out.
constexpr guint32 connectSeconds = 5;

// Appends the phone numbers of the book's contacts that have any; false when the book could not
// be read.
bool appendPhoneNumbers(const AddressBookLibrary& library, EBookClient* book, std::vector<AddressBookPhone>& phones)
{
    EBookQuery* query = library.fieldExists(E_CONTACT_TEL);
    gchar* expression = library.queryText(query);
    library.freeQuery(query);
    GSList* contacts = nullptr;
    GError* error = nullptr;
    const bool read = library.bookContacts(book, expression, &contacts, nullptr, &error);
    g_free(expression);
    g_clear_error(&error);
    for (GSList* item = contacts; item; item = item->next) {
        auto* contact = static_cast<EContact*>(item->data);
        const auto* name = static_cast<const char*>(library.contactText(contact, E_CONTACT_FULL_NAME));
        auto* numbers = static_cast<GList*>(library.contactValue(contact, E_CONTACT_TEL));
        for (GList* number = numbers; number; number = number->next) {
            const auto* text = static_cast<const char*>(number->data);
            if (text && *text)
                phones.push_back({ name ? name : "", text });
        }
        g_list_free_full(numbers, g_free);
    }
    g_slist_free_full(contacts, g_object_unref);
    return read;
}

} // namespace

std::optional<std::vector<AddressBookPhone>> EvolutionAddressBook::phoneNumbers()
{
    if (sessionBusAddress().empty())
        return std::nullopt;
    const AddressBookLibrary* library = addressBookLibrary();
    if (!library)
        return std::nullopt;
    GError* error = nullptr;
    ESourceRegistry* registry = library->newRegistry(nullptr, &error);
    if (!registry) {
        g_clear_error(&error);
        return std::nullopt;
    }
    std::vector<AddressBookPhone> phones;
    bool anyBookRead = false;
    GList* sources = library->enabledSources(registry, E_SOURCE_EXTENSION_ADDRESS_BOOK);
    for (GList* source = sources; source; source = source->next) {
        EClient* client = library->connectBook(static_cast<ESource*>(source->data), connectSeconds, nullptr, &error);
        if (!client) {
            g_clear_error(&error);
            continue;
        }
        anyBookRead = appendPhoneNumbers(*library, reinterpret_cast<EBookClient*>(client), phones) || anyBookRead;
        g_object_unref(client);
    }
    g_list_free_full(sources, g_object_unref);
    g_object_unref(registry);
    if (!anyBookRead)
        return std::nullopt;
    std::stable_sort(phones.begin(), phones.end(),
        [](const AddressBookPhone& left, const AddressBookPhone& right) { return left.name < right.name; });
    return phones;
}
