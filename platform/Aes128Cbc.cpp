#include "platform/Aes128Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {
namespace {

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

Result<Bytes> Run(ByteView key, ByteView iv, ByteView input, bool encrypt) {
  if (key.size() != Aes128Cbc::kKeySize) return Result<Bytes>::Failure("AES-128 key must be 16 bytes");
  if (iv.size() != Aes128Cbc::kBlockSize) return Result<Bytes>::Failure("AES-CBC IV must be 16 bytes");

  std::size_t size = input.size();
  if (encrypt) {
    size = (size + Aes128Cbc::kBlockSize - 1) / Aes128Cbc::kBlockSize * Aes128Cbc::kBlockSize;
  } else if (size % Aes128Cbc::kBlockSize != 0) {
    return Result<Bytes>::Failure("cipher text length is not a multiple of 16");
  }
  if (size == 0) return Bytes{};

  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return Result<Bytes>::Failure("AES-128-CBC setup failed");
  }
  // The zero padding is ours; OpenSSL's PKCS#7 padding stays off both ways.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

  // The text is copied once, zero-padded, and transformed in place (OpenSSL allows exactly overlapping
  // buffers); with padding off, the output is never longer than the input.
  Bytes out;
  out.reserve(size);
  out.assign(input.begin(), input.end());
  out.resize(size, 0);
  int written = 0;
  int tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, out.data(), static_cast<int>(size)) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    return Result<Bytes>::Failure("AES-128-CBC failed");
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

}  // namespace

Result<Bytes> Aes128Cbc::Encrypt(ByteView key, ByteView iv, ByteView plain) { return Run(key, iv, plain, true); }

Result<Bytes> Aes128Cbc::Decrypt(ByteView key, ByteView iv, ByteView cipher) {
  return Run(key, iv, cipher, false);
}

}  // namespace platform
