// A certificate authority and a server certificate signed by it, made at run time with OpenSSL
// (EC P-256 keys, valid from an hour ago for a day), for the loopback TLS peers. Nothing is read
// from or written to disk.
#pragma once

#include <string>
#include <vector>

namespace tez::standin {

struct PeerCertificate {
    std::string caPem;    // the authority's certificate: what a client trusts
    std::string certPem;  // the server's certificate
    std::string keyPem;   // the server's private key

    // `names` become the server certificate's subject alternative names: IP addresses as such,
    // anything else as a DNS name. The first is also its common name.
    static PeerCertificate Make(const std::vector<std::string>& names);
};

}  // namespace tez::standin
