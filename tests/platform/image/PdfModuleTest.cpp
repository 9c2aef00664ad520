#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <dlfcn.h>
#include <link.h>

#include <fstream>
#include <string>

#include "platform/image/PdfModule.h"
#include "platform/rtl/files/FileSystem.h"

namespace {

// The path of a shared library that the test program has loaded, found by its soname.
std::string LoadedLibraryPath(const char* soname) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
  if (!library) return {};
  link_map* map = nullptr;
  std::string path;
  if (dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map) path = map->l_name;
  dlclose(library);
  return path;
}

// Whatever is not the module at an absolute path is refused and leaves the functions unset: a
// bare name is never sent along the library search path.
TEST(PdfModule, AnythingButTheModuleAtAnAbsolutePathIsRefused) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string notALibrary = folder.filePath("libtaxaro_pdf.so").toStdString();
  std::ofstream(notALibrary) << "no library";
  const std::string otherLibrary = LoadedLibraryPath("libz.so.1");
  ASSERT_FALSE(otherLibrary.empty());
  for (const std::string& path :
       {std::string(), std::string(kPdfModuleFile), folder.filePath("absent.so").toStdString(), notALibrary, otherLibrary}) {
    SCOPED_TRACE(path);
    TPdfModuleFunctions functions;
    EXPECT_FALSE(OpenPdfModule(path, functions));
    EXPECT_FALSE(functions.open || functions.close || functions.pageCount || functions.pageSize || functions.renderPage);
  }
}

TEST(PdfModule, ModuleBesideTheProgramGivesEveryFunction) {
  const AnsiString program = filesys::ProgramPath();
  TPdfModuleFunctions functions;
  ASSERT_TRUE(OpenPdfModule(program.substr(0, program.rfind('/') + 1) + kPdfModuleFile, functions));
  EXPECT_TRUE(functions.open && functions.close && functions.pageCount && functions.pageSize && functions.renderPage);
  const TPdfModuleFunctions* shared = PdfModule();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared, PdfModule());
  EXPECT_EQ(shared->open, functions.open);
}

}  // namespace
