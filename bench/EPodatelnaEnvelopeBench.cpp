// Building and signing the ePodatelna request that uploads a 20 MB report PDF: both forms of the
// Body with the attachment in Base64, the SHA-1 digest of the canonical one, the RSA signature
// with the appraiser's certificate and the envelope around it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "BenchFolder.h"
#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/epodatelna/ElectronicRegistryService.h"
#include "platform/crypto/CertificateStore.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/secrets/MemorySecretStore.h"

namespace {

// Only the header makes it look like a PDF; the rest is noise from a fixed seed, so each run signs
// the same bytes. It ends at exactly 20 MiB, 20,971,520 bytes, header included.
std::string LargeEPodatelnaPdf() {
  std::string pdf = "%PDF-1.4\n";
  std::mt19937 random(11);
  pdf.reserve(20u << 20);
  while (pdf.size() < (20u << 20)) pdf.push_back(char(random()));
  return pdf;
}

// Puts an in-memory secret store in place for its own lifetime. The order of the members matters:
// store is built before its address is passed on, and the destructor's body sets the previous
// store again while this one still exists.
struct EPodatelnaBenchSecrets {
  EPodatelnaBenchSecrets() : previous(SetSecretStore(&store)) {}
  ~EPodatelnaBenchSecrets() { SetSecretStore(previous); }
  MemorySecretStore store;
  SecretStore* previous;
};

// Makes a self-signed certificate with openssl, packs it with its key and imports it into the
// personal store. The && chain gives a non-zero status as soon as one step fails; that or a failed
// import returns nullopt.
std::optional<TCertificateData> EPodatelnaBenchCertificate(const std::string& folder) {
  const std::string command = "cd '" + folder +
                              "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout k.pem -out c.pem -days 2 "
                              "-subj /CN=Znalec >/dev/null 2>&1 && openssl pkcs12 -export -inkey k.pem -in c.pem "
                              "-out z.p12 -passout pass: >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  const TAddedCertificate added = AddPkcs12ToStore(PersonalCertificateFolder(), (folder + "/z.p12").c_str(),
                                                   [](bool) { return std::optional<AnsiString>(""); });
  if (!added.certificate) return std::nullopt;
  return *added.certificate;
}

void BuildAndSignAttachmentEnvelope(benchmark::State& state) {
  BenchFolder folder;
  ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
  const EPodatelnaBenchSecrets secrets;
  // Runs after XDG_DATA_HOME and the secret store have been replaced, so both replacements are in
  // force during the import.
  const std::optional<TCertificateData> certificate = EPodatelnaBenchCertificate(folder.Path());
  if (!certificate) {
    state.SkipWithError("openssl could not make the certificate");
    return;
  }
  const std::string pdf = LargeEPodatelnaPdf();
  const TSoapRequestValues values{"ns.example", NewMessageId(), SoapTimestamp(), "U1", "55/24/9", "", false};
  const TSoapSigner sign = [&](const std::string& signedInfo) {
    return SignRsaSha1WithPersonalCertificate(PersonalCertificateFolder(), certificate->thumbprint, signedInfo);
  };
  for (auto _ : state) {
    // The lines are built anew in each iteration, so the Base64 coding of the whole PDF is timed
    // along with the digest and the signature.
    std::vector<TSoapBodyLine> lines = AppraisalInfoLines(values);
    lines.push_back({8, "<v01:entryData>", SoapBase64(pdf, "\n"), "</v01:entryData>", false});
    lines.push_back({8, "<v01:entryId>", "E-1", "</v01:entryId>", true});
    lines.push_back({8, "<v01:entryName>", "odhad.pdf", "</v01:entryName>", true});
    lines.push_back({8, "<v01:contentType>", "APPRAISAL_DOC", "</v01:contentType>", true});
    const TSoapBodies bodies = BuildSoapBodies(values, "AttachmentEntryRequest", lines);
    const std::optional<std::string> envelope = SignSoapEnvelope(*certificate, sign, bodies.sent, bodies.canonical);
    if (!envelope) {
      state.SkipWithError("signing failed");
      return;
    }
    benchmark::DoNotOptimize(envelope->size());
  }
  // Counts the bytes of the PDF itself, not of its Base64 form, which is a third longer even
  // before line breaks.
  state.SetBytesProcessed(state.iterations() * std::int64_t(pdf.size()));
}

}  // namespace

BENCHMARK(BuildAndSignAttachmentEnvelope)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
