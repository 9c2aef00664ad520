// PDF documents as the attachment window receives them: one and two pages, a page of the
// largest size, pages without area, a page tree that claims more pages than it has, a
// document cut short and one without its cross-reference table. The selector "0" asks for
// 10 dpi, "1" for 72.
#include "SeedFolder.h"

#include <string>
#include <vector>

namespace {

// A document of the pages (each a media box) with the objects numbered and cross-referenced.
std::string PdfSeed(const std::vector<std::string>& mediaBoxes, const std::string& declaredCount = "") {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>"};
  std::string kids;
  for (std::size_t i = 0; i < mediaBoxes.size(); ++i) kids += std::to_string(3 + 2 * i) + " 0 R ";
  const std::string count = declaredCount.empty() ? std::to_string(mediaBoxes.size()) : declaredCount;
  objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + count + " >>");
  for (std::size_t i = 0; i < mediaBoxes.size(); ++i) {
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [" + mediaBoxes[i] + "] /Contents " +
                      std::to_string(4 + 2 * i) + " 0 R >>");
    const std::string content = "0 0 1 rg 10 10 50 50 re f";
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream");
  }
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    std::string number = std::to_string(offset);
    pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

}  // namespace

void WritePdfSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "pdf_pages");
  const std::string a4 = "0 0 595 842";
  const std::string two = PdfSeed({a4, "0 0 842 595"});
  folder.Add('1', "one-page", PdfSeed({a4}));
  folder.Add('1', "two-pages", two);
  folder.Add('0', "largest-page", PdfSeed({"0 0 14400 14400"}));
  folder.Add('0', "beyond-largest-page", PdfSeed({"0 0 14401 200"}));
  folder.Add('1', "no-area", PdfSeed({"0 0 0 842", "10 10 10 10"}));
  folder.Add('1', "claims-many-pages", PdfSeed({a4}, "100000"));
  folder.Add('1', "cut-short", two.substr(0, two.size() / 2));
  folder.Add('1', "no-xref", two.substr(0, two.find("xref")));
}
