#include "appraisal/document/options/OptionSecrets.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/SecretStore.h"

#include <map>
#include <memory>

namespace optionsecrets {
namespace {

// "SMTP heslo MASK" goes with the SMTP password and is kept as closely.
constexpr const char* kSecretItems[] = {
    "Komunikace.SMTP heslo",
    "Komunikace.SMTP heslo MASK",
    "Komunikace.Proxy heslo",
    "DPN.Password",
    "Browser.KN Password",
    "Browser.WSDP Password",
    "Browser.KN REST APIKey",
    "Browser.Valuo Password",
    "Browser.MyFluvio APIKey",
    "Browser.Proxy pass",
};

// The entries that the last load could not read, with the text the item got instead. Until
// the user changes that text, saving leaves such an entry as it is.
std::map<AnsiString, AnsiString>& UnreadEntries() {
  static std::map<AnsiString, AnsiString> entries;
  return entries;
}

// The built-in value of an item, which stands when neither the file nor the store has one.
class SecretDefaults {
 public:
  AnsiString Of(const char* item) {
    if (!defaults_) defaults_ = std::make_unique<TKXDataClassObject>(&DC_OPTIONS);
    return defaults_->GetString(item);
  }

 private:
  std::unique_ptr<TKXDataClassObject> defaults_;
};

void WarnSecretsNotStored(const AnsiString& reason) {
  ShowMessageBox("Hesla a přístupové klíče nelze uložit do klíčenky systému, proto nebudou uložena a po "
                 "příštím spuštění programu je bude třeba zadat znovu.\n\nDůvod: "_cp + reason,
                 "Upozornění"_cp, MB_OK | MB_ICONWARNING);
}

}  // namespace

std::span<const char* const> SecretOptionItems() { return kSecretItems; }

AnsiString SharedOwner() { return "Shared"; }

AnsiString ProfileOwner(const AnsiString& profileFolderName) { return "Users/" + profileFolderName; }

AnsiString SecretKey(const AnsiString& owner, const char* item) { return "Options/" + owner + "/" + item; }

WithheldSecrets::WithheldSecrets(TKXDataObject& options) : options_(options) {
  for (const char* item : kSecretItems) {
    texts_.push_back(options_.GetString(item));
    options_.SetString(item, "");
  }
}

WithheldSecrets::~WithheldSecrets() {
  for (std::size_t i = 0; i < texts_.size(); ++i) options_.SetString(kSecretItems[i], texts_[i]);
}

void StoreSecrets(TKXDataObject& options, const AnsiString& owner) {
  SecretStore& store = CurrentSecretStore();
  SecretDefaults defaults;
  AnsiString refusal;
  bool refused = false;
  bool storeMissing = false;
  for (const char* item : kSecretItems) {
    const AnsiString key = SecretKey(owner, item);
    const AnsiString text = options.GetString(item);
    const auto unread = UnreadEntries().find(key);
    if (unread != UnreadEntries().end() && unread->second == text) continue;
    const bool needsEntry = !text.empty() && text != defaults.Of(item);
    // Once the store is missing, the items after it fail as their calls would.
    const bool done = !storeMissing && (needsEntry ? store.Write(key, text) : store.Remove(key));
    storeMissing = storeMissing || (!done && store.Unavailable());
    if (done) {
      UnreadEntries().erase(key);
    } else if (needsEntry && !refused) {
      refused = true;
      refusal = store.LastError();
    }
  }
  if (refused && store.FirstRefusalToTell()) WarnSecretsNotStored(refusal);
}

void FillSecrets(TKXDataObject& options, const AnsiString& owner) {
  SecretStore& store = CurrentSecretStore();
  SecretDefaults defaults;
  UnreadEntries().clear();
  bool storeMissing = false;
  for (const char* item : kSecretItems) {
    const AnsiString key = SecretKey(owner, item);
    // Once the store is missing, the items after it fare as their reads would.
    const std::optional<AnsiString> stored = storeMissing ? std::nullopt : store.Read(key);
    storeMissing = storeMissing || (!stored && store.Unavailable());
    if (stored) {
      options.SetString(item, *stored);
    } else if (options.GetString(item).IsEmpty()) {
      const AnsiString standing = defaults.Of(item);
      options.SetString(item, standing);
      if (!store.LastError().empty()) UnreadEntries()[key] = standing;
    }
  }
}

void ForgetSecrets(const AnsiString& owner) {
  SecretStore& store = CurrentSecretStore();
  for (const char* item : kSecretItems)
    if (!store.Remove(SecretKey(owner, item)) && store.Unavailable()) return;
}

}  // namespace optionsecrets
