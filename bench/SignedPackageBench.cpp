// Signing a 20 MB report PDF with the appraiser's certificate and packing it with its signature
// into the BH bank's XDE package, as the delivery does for every appraisal.
#include "BenchFolder.h"

#include "services/banks/bh/XdePackage.h"
#include "platform/crypto/CertificateStore.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/secrets/MemorySecretStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace {

// A report-sized PDF: a header and pseudo-random bytes, which compress as little as images do.
std::string LargePdf() {
  std::string pdf = "%PDF-1.4\n";
  std::mt19937 random(7);
  pdf.reserve(20u << 20);
  while (pdf.size() < (20u << 20)) pdf.push_back(char(random()));
  return pdf;
}

// The certificate's password kept in memory while the bench runs, away from the user's keyring.
struct BenchSecrets {
  BenchSecrets() : previous(SetSecretStore(&store)) {}
  ~BenchSecrets() { SetSecretStore(previous); }
  MemorySecretStore store;
  SecretStore* previous;
};

// A self-signed certificate with its key added to a store of the bench's own; its thumbprint.
std::optional<AnsiString> BenchCertificate(const std::string& folder) {
  const std::string command = "cd '" + folder +
                              "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout k.pem -out c.pem -days 2 "
                              "-subj /CN=Znalec >/dev/null 2>&1 && openssl pkcs12 -export -inkey k.pem -in c.pem "
                              "-out z.p12 -passout pass: >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  const TAddedCertificate added = AddPkcs12ToStore(PersonalCertificateFolder(), (folder + "/z.p12").c_str(),
                                                   [](bool) { return std::optional<AnsiString>(""); });
  if (!added.certificate) return std::nullopt;
  return added.certificate->thumbprint;
}

void SignAndPackReportPdf(benchmark::State& state) {
  BenchFolder folder;
  ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
  const BenchSecrets secrets;
  const std::optional<AnsiString> thumbprint = BenchCertificate(folder.Path());
  if (!thumbprint) {
    state.SkipWithError("openssl could not make the certificate");
    return;
  }
  const std::string pdf = LargePdf();
  const std::string package = folder.Path() + "/odhad.xde";
  for (auto _ : state) {
    const std::optional<std::string> signature =
        SignDetachedWithPersonalCertificate(PersonalCertificateFolder(), *thumbprint, pdf);
    if (!signature) {
      state.SkipWithError("signing failed");
      return;
    }
    TXdePackageWriter writer;
    writer.Add("odhad.pdf", pdf);
    writer.Add("odhad.pdf.p7s", *signature);
    writer.SaveTo(package.c_str());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(pdf.size()));
}

}  // namespace

BENCHMARK(SignAndPackReportPdf)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
