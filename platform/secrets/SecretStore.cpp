/*
 * Chooses between an installed store and the keyring store, which is built only when first needed.
 * The atomic pointer does not own the installed store.
 */
#include "platform/secrets/SecretStore.h"

#include "platform/secrets/KeychainSecretStore.h"

#include <atomic>

namespace {

std::atomic<SecretStore*> installedStore{nullptr};

SecretStore& KeyringStore() {
  static KeychainSecretStore store;
  return store;
}

}  // namespace

SecretStore& CurrentSecretStore() {
  SecretStore* store = installedStore.load();
  return store ? *store : KeyringStore();
}

SecretStore* SetSecretStore(SecretStore* store) { return installedStore.exchange(store); }
