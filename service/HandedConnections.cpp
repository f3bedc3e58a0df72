#include "service/HandedConnections.h"

HandedConnections::HandedConnections(unsigned idleSeconds, std::size_t most)
    : idleSeconds_(idleSeconds)
    , most_(most)
{
}

HandedConnections::~HandedConnections()
{
    for (GSocket* socket : order_)
        g_object_weak_unref(G_OBJECT(socket), &HandedConnections::gone, this);
}

void HandedConnections::add(GSocket* socket)
{
    while (!order_.empty() && order_.size() >= most_)
        closeOldest();
    g_socket_set_timeout(socket, idleSeconds_);
    order_.push_back(socket);
    positions_.emplace(socket, std::prev(order_.end()));
    g_object_weak_ref(G_OBJECT(socket), &HandedConnections::gone, this);
}

void HandedConnections::closeOldest()
{
    GSocket* oldest = order_.front();
    // Shut down, not closed: the server still watches the descriptor, and it ends the connection
    // itself once it reads the end of the stream. A socket the server has closed already refuses.
    g_socket_shutdown(oldest, TRUE, TRUE, nullptr);
    g_object_weak_unref(G_OBJECT(oldest), &HandedConnections::gone, this);
    positions_.erase(oldest);
    order_.pop_front();
}

void HandedConnections::gone(gpointer self, GObject* socket)
{
    auto* connections = static_cast<HandedConnections*>(self);
    const auto position = connections->positions_.find(reinterpret_cast<GSocket*>(socket));
    if (position == connections->positions_.end())
        return;
    connections->order_.erase(position->second);
    connections->positions_.erase(position);
}
