#include "support/addressed_client.h"

#include <fmt/format.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <thread>

#include "protocol/wire.h"

namespace sb {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

}  // namespace

AddressedClient::AddressedClient(const std::string& url, std::string fromAddress)
    : port(static_cast<unsigned short>(std::stoi(url.substr(url.rfind(':') + 1)))),
      fromAddress(std::move(fromAddress)) {}

std::string AddressedClient::SignIn(const std::string& deviceId) {
  if (Ask("LoginWithDeviceId", {{"deviceId", deviceId}, {"createAccount", true}}) !=
      BackendErrorCode::Success) {
    return {};
  }
  ticket = data.at("ticket").get<std::string>();
  return data.at("playerId").get<std::string>();
}

BackendErrorCode AddressedClient::Ask(std::string_view operation, const Json& body) {
  http::request<http::string_body> request(http::verb::post,
                                           fmt::format("{}{}", kApiPath, operation), 11);
  request.set(http::field::host, "127.0.0.1");
  request.set(http::field::content_type, "application/json");
  if (!ticket.empty()) request.set(http::field::authorization, "Bearer " + ticket);
  request.body() = JsonText(body);
  request.prepare_payload();

  // The server closes a connection that it cannot take yet; a request that it cannot take yet it
  // answers with a refusal.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("the server is stuck");
    http::response<http::string_body> response;
    try {
      if (!socket.is_open()) {
        socket.open(tcp::v4());
        socket.bind({asio::ip::make_address(fromAddress), 0});
        socket.connect({asio::ip::make_address("127.0.0.1"), port});
      }
      http::write(socket, request);
      boost::beast::flat_buffer buffer;
      http::read(socket, buffer, response);
    } catch (const boost::system::system_error&) {
      socket.close();
      continue;
    }
    if (!response.keep_alive()) socket.close();
    if (response.result() == http::status::too_many_requests) continue;
    const WireAnswer answer = DecodeAnswer(response.body());
    data = answer.data;
    return answer.error.code;
  }
}

}  // namespace sb
