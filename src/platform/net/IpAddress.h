// An IPv4 or IPv6 address, and the name look-up that turns a host name into addresses. The
// look-up blocks: call it on a background thread (the socket engine's connect thread does).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tez::platform {

enum class AddressFamily : int32_t { InterNetwork = 2, InterNetworkV6 = 23 };

class IpAddress {
  public:
    // Dotted IPv4 ("127.0.0.1") or IPv6 text, the latter also in square brackets ("[::1]").
    // Nothing else: no host names, no shortened IPv4 forms.
    static std::optional<IpAddress> TryParse(std::string_view text);

    AddressFamily Family() const { return family_; }
    // The canonical text ("::1", "127.0.0.1").
    std::string ToString() const;
    // Network byte order; an IPv4 address uses the first four.
    const std::array<uint8_t, 16>& Bytes() const { return bytes_; }

    bool operator==(const IpAddress&) const = default;

    // From network-order bytes; an IPv4 address reads only the first four.
    IpAddress(AddressFamily family, const std::array<uint8_t, 16>& bytes) : family_(family), bytes_(bytes) {}

  private:
    AddressFamily family_ = AddressFamily::InterNetwork;
    std::array<uint8_t, 16> bytes_{};
};

class NameLookup {
  public:
    // The addresses of the host in the resolver's order, or none when the name is unknown;
    // throws SocketException when the look-up itself fails.
    static std::vector<IpAddress> Resolve(const std::string& host);
};

}  // namespace tez::platform
