/*
 * Sends requests over HTTP and relay frames over a WebSocket, and gathers what comes back in one
 * mailbox until TakeEvents. Work on the socket is posted to the network thread in order, so a
 * frame sent right after OpenLink finds the socket that the task before it has made.
 */
#include "net/network_transport.h"

#include "net/network_thread.h"
#include "protocol/wire.h"
#include "server/network/frame_socket.h"
#include "server/network/socket_stream.h"

namespace sb {

using enum TransportEvent::Kind;

// Its socket is touched on the network thread only.
struct NetworkTransport::Link {
  std::shared_ptr<FrameSocket> socket;
};

NetworkTransport::NetworkTransport(const Endpoint& server)
    : thread(NetworkThread::Shared()), server(server), http(server) {}

NetworkTransport::~NetworkTransport() { NetworkTransport::CloseLink(); }

void NetworkTransport::Post(int requestId, const WireRequest& request) {
  HttpClient::Headers headers;
  if (!request.ticket.empty()) headers["Authorization"] = "Bearer " + request.ticket;
  http.Post(std::string(kApiPath) + request.operation, headers, request.body,
            [events = events, requestId](HttpOutcome outcome) {
              // An error status from the server, such as 500, is still an Answer. Only 0, when
              // none came, is Unreachable.
              const auto kind = outcome.status == 0 ? Unreachable : Answer;
              events->Put({kind, requestId, std::move(outcome.text)});
            });
}

void NetworkTransport::OpenLink(int linkId) {
  CloseLink();
  link = std::make_shared<Link>();
  const auto reporter = [&](TransportEvent::Kind kind) {
    // Holds the mailbox and not the transport, which may be gone when the socket reports.
    return [events = events, kind, linkId](std::string text) {
      events->Put({kind, linkId, std::move(text)});
    };
  };
  const FrameSocket::Handlers handlers{reporter(Frame), reporter(LinkClosed)};
  thread->Post([link = link, &thread = *thread, server = server, handlers] {
    link->socket = FrameSocket::Connect(thread.NewStream(server), server, handlers);
  });
}

void NetworkTransport::SendFrame(const std::string& frame) {
  if (link) thread->Post([link = link, frame] { link->socket->Send(frame); });
}

void NetworkTransport::CloseLink() {
  // Moving the link out leaves it null, so a second call does nothing and no frame can be posted
  // after the close.
  if (link) thread->Post([link = std::move(link)] { link->socket->Close(); });
}

}  // namespace sb
