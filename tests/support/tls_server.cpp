/*
 * Makes a short-lived certificate, writes it and its key as PEM files, and serves a BackendService
 * over TLS with them. Declaration order matters: the folder comes first, then the files in it, the
 * backend, and last the listener that uses them.
 */
#include "support/tls_server.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

namespace sb {
namespace {

// Turns the null that OpenSSL returns on failure into an exception.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
  if (!object) throw std::runtime_error("a test certificate cannot be made");
  return {object, free};
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& folder)
    : certificate(folder / "certificate.pem"), key(folder / "key.pem") {
  const auto pair = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const auto x509 = Own(X509_new(), X509_free);
  // Offsets in seconds from now: valid since a minute ago, for another hour.
  X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
  X509_set_pubkey(x509.get(), pair.get());
  X509_NAME* name = X509_get_subject_name(x509.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // An issuer equal to the subject makes it self-signed. Signing comes last because the signature
  // covers the fields above.
  X509_set_issuer_name(x509.get(), name);
  X509_sign(x509.get(), pair.get(), EVP_sha256());

  PEM_write_bio_X509(Own(BIO_new_file(certificate.c_str(), "w"), BIO_free).get(), x509.get());
  PEM_write_bio_PrivateKey(Own(BIO_new_file(key.c_str(), "w"), BIO_free).get(), pair.get(), nullptr,
                           nullptr, 0, nullptr, nullptr);
}

// publicUrl is a callback because the listener, which knows the port, is built after the backend.
TlsServer::TlsServer()
    : backend({.dataFolder = folder.Path(),
               .publicUrl = [this] { return Url(); },
               .passwordCost = PasswordCost::Cheapest(),
               .durable = false}),
      listener(backend, {.tlsCertificate = tls.certificate, .tlsKey = tls.key}) {}

std::string TlsServer::Url() const {
  const std::string url = listener.Url();
  return "https://localhost" + url.substr(url.rfind(':'));
}

}  // namespace sb
