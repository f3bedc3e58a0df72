#include "tests/net/StubNetworkMonitor.h"

#include "platform/net/Reachability.h"

namespace {

struct StubMonitor {
    GObject parent;
    gboolean available;
};

struct StubMonitorClass {
    GObjectClass parentClass;
};

enum { propertyNetworkAvailable = 1, propertyNetworkMetered, propertyConnectivity };

GType stubMonitorType();

StubMonitor* asStub(gpointer object)
{
    return G_TYPE_CHECK_INSTANCE_CAST(object, stubMonitorType(), StubMonitor);
}

void stubGetProperty(GObject* object, guint property, GValue* value, GParamSpec* spec)
{
    switch (property) {
    case propertyNetworkAvailable:
        g_value_set_boolean(value, asStub(object)->available);
        break;
    case propertyNetworkMetered:
        g_value_set_boolean(value, FALSE);
        break;
    case propertyConnectivity:
        g_value_set_enum(value, asStub(object)->available ? G_NETWORK_CONNECTIVITY_FULL : G_NETWORK_CONNECTIVITY_LOCAL);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, property, spec);
    }
}

gboolean stubCanReach(GNetworkMonitor* monitor, GSocketConnectable* connectable, GCancellable*, GError** error)
{
    bool reachable = asStub(monitor)->available;
    if (!reachable) {
        GSocketAddressEnumerator* addresses = g_socket_connectable_enumerate(connectable);
        GSocketAddress* address = g_socket_address_enumerator_next(addresses, nullptr, nullptr);
        if (address && G_IS_INET_SOCKET_ADDRESS(address))
            reachable = g_inet_address_get_is_loopback(g_inet_socket_address_get_address(G_INET_SOCKET_ADDRESS(address)));
        if (address)
            g_object_unref(address);
        g_object_unref(addresses);
    }
    if (!reachable)
        g_set_error_literal(error, G_IO_ERROR, G_IO_ERROR_NETWORK_UNREACHABLE, "Network unreachable");
    return reachable;
}

gboolean stubInit(GInitable*, GCancellable*, GError**)
{
    return TRUE;
}

void stubInitableInterfaceInit(gpointer interface, gpointer)
{
    static_cast<GInitableIface*>(interface)->init = stubInit;
}

void stubMonitorInterfaceInit(gpointer interface, gpointer)
{
    static_cast<GNetworkMonitorInterface*>(interface)->can_reach = stubCanReach;
}

void stubMonitorInit(GTypeInstance* instance, gpointer)
{
    asStub(instance)->available = TRUE;
}

void stubMonitorClassInit(gpointer type, gpointer)
{
    GObjectClass* objectClass = G_OBJECT_CLASS(type);
    objectClass->get_property = stubGetProperty;
    g_object_class_override_property(objectClass, propertyNetworkAvailable, "network-available");
    g_object_class_override_property(objectClass, propertyNetworkMetered, "network-metered");
    g_object_class_override_property(objectClass, propertyConnectivity, "connectivity");
}

GType stubMonitorType()
{
    static GType type = 0;
    if (type == 0) {
        type = g_type_register_static_simple(G_TYPE_OBJECT, "KsmmStubNetworkMonitor", sizeof(StubMonitorClass),
            stubMonitorClassInit, sizeof(StubMonitor), stubMonitorInit, GTypeFlags(0));
        const GInterfaceInfo initable { stubInitableInterfaceInit, nullptr, nullptr };
        g_type_add_interface_static(type, G_TYPE_INITABLE, &initable);
        const GInterfaceInfo monitor { stubMonitorInterfaceInit, nullptr, nullptr };
        g_type_add_interface_static(type, G_TYPE_NETWORK_MONITOR, &monitor);
    }
    return type;
}

} // namespace

StubNetworkMonitor::StubNetworkMonitor()
    : monitor_(G_NETWORK_MONITOR(g_object_new(stubMonitorType(), nullptr)))
{
    Reachability::setNetworkMonitorForTesting(monitor_);
}

StubNetworkMonitor::~StubNetworkMonitor()
{
    Reachability::setNetworkMonitorForTesting(nullptr);
    g_object_unref(monitor_);
}

void StubNetworkMonitor::setNetworkUp(bool up)
{
    asStub(monitor_)->available = up;
    g_object_notify(G_OBJECT(monitor_), "network-available");
    g_signal_emit_by_name(monitor_, "network-changed", static_cast<gboolean>(up));
}
