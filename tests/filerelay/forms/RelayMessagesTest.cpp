/*
 * Pins, character for character, the Czech text that RelayFailureText and RelaySettledCopiesText
 * make from the English result descriptions of a transfer. A failure goes in as a RelayArguments
 * and a description: the arguments supply the opening line with the direction, server and both
 * file names, and the description supplies what comes after it. A settled-copies notice goes in as
 * its description alone and gets no opening line. Expected texts are put together from paired
 * English and Czech fragments, so a change of wording on one side has to be made in its partner
 * too. The tests share nothing but constant strings and a helper that builds fresh arguments, so
 * they can run in any order.
 */
#include "tools/filerelay/RelayMessages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the direction varies between cases; server and file names stay fixed so that one constant
// opening line serves each direction. They stay fixed even where a description speaks of another
// path: the case about listing "slow/" still opens with „plan.txt“ and names „slow/plan.txt“ only
// in the sentence after it. That shows the opening line is built from these arguments and the
// later names from the description.
RelayArguments RelayOf(bool upload) {
  RelayArguments relay;
  relay.upload = upload;
  relay.host = "127.0.0.1";
  // This path, the server and the remote name are written out again in kSent, kFetched and the
  // line-break test. Changing one here without the others makes the failure cases fail on their
  // first line.
  relay.localFile = "/home/odhadce/plan.txt";
  relay.remoteFile = "plan.txt";
  return relay;
}

// The opening line of a failed upload: local file, server, then the name on the server. Its line
// break belongs to the fragment, so what a case adds starts the second line and needs no leading
// space. The straight quotes of the descriptions become „ and “ in the window.
const std::string kSent = "Soubor „/home/odhadce/plan.txt“ se nepodařilo odeslat na server 127.0.0.1 jako „plan.txt“.\n";
// What the window says of a failure that reached no file.
const std::string kNothing = "Nic nebylo přeneseno, soubor na serveru i místní soubor zůstaly beze změny.";
// The opening line of a failed download names the files the other way round from kSent: the
// server's file first, the local one last. A case whose upload flag disagrees with its constant
// fails here before the rest of the text matters.
const std::string kFetched = "Soubor „plan.txt“ se nepodařilo stáhnout ze serveru 127.0.0.1 do „/home/odhadce/plan.txt“.\n";

}  // namespace

// The window's whole text for each failure the control describes: what was awaited and how long,
// and what became of the files, as the description says it.
TEST(RelayMessagesTest, EachFailureIsToldWholeWithWhatWasAwaitedAndWhatBecameOfTheFiles) {
  // A description begins with a number and a colon, and that number appears in none of the
  // expected Czech texts. This prefix stops after "while " so that a case can add what was
  // awaited. The 2 seconds come back as "2 s" in the Czech limit, so the two have to be changed
  // together.
  const std::string timeOut = "28: time-out: 127.0.0.1 did not answer within 2 seconds while ";
  // The Czech sentence is kept in two halves because the awaited step stands between them. A plain
  // phrase goes in without commas, as in "Server přestal odpovídat při navazování spojení a
  // přihlašování a časový limit 2 s vypršel." A clause with "když" needs a comma on both sides,
  // which is why those cases write ", když ...," between the halves.
  const std::string stopped = "Server přestal odpovídat";
  // Ends the sentence with its full stop, so what follows must bring its own separator. A short
  // outcome follows after a space, as " Nic nebylo odesláno." does; an account of where the files
  // are now starts on a new line.
  const std::string limit = " a časový limit 2 s vypršel.";
  // Warns that the file found under the name may have moved since the server was last asked. It
  // starts with "; " because it is one more clause of a description. In the case of the earlier
  // file being put back, "; nothing was downloaded" still follows it, so the clause can't be
  // recognised by standing at the end.
  const std::string aside = "; a file under \"plan.txt\" may since have been set aside by another transfer's replace as "
                            "\"plan.txt.previous-\" and eight letters";
  // A full sentence with no leading space; the cases put the space before it. Where the English
  // adds "; nothing was downloaded" after this warning, the Czech order differs: the outcome comes
  // right after the time-out sentence, then a new line with the two possible places, and this
  // warning last.
  const std::string asideCzech = "Soubor pod jménem „plan.txt“ mohla mezitím odložit stranou výměna jiného přenosu; pak je "
                                 "uložen jako „plan.txt.previous-“ s osmi znaky na konci.";
  // The date belongs to the list entry and stands in brackets after the quoted name. It is passed
  // on in UTC exactly as given, without conversion to local time, so the expected text does not
  // depend on the time zone of the machine that runs the test.
  const std::string copyA = "\"plan.txt.previous-a1a1a1a1\" (dated 2026-12-18 07:00:00 UTC)";
  // The brackets hold a comma of their own, and a comma also parts the entries of a list. In copyB
  // + ", " + copyA, cutting at each comma would split the first entry after "UTC"; an entry ends
  // only after its closing bracket. The date is nine days later than that of copyA, which makes
  // this copy the newest if its date is believed.
  const std::string copyB = "\"plan.txt.previous-b2b2b2b2\" (dated 2026-12-27 07:00:00 UTC, ahead of the server's "
                            "clock: a date set, not written)";
  const std::string copyA2 = "„plan.txt.previous-a1a1a1a1“ (s datem 2026-12-18 07:00:00 UTC)";
  // The remark on the date stays inside the brackets of its own copy. Lists keep the order of the
  // description: copyB2 comes before copyA2 where the newest is named, and after it in the case
  // where a date that was set leaves the newest unknown. Sorting the copies in the translation
  // would break one of the two.
  const std::string copyB2 = "„plan.txt.previous-b2b2b2b2“ (s datem 2026-12-27 07:00:00 UTC, napřed oproti hodinám "
                             "serveru: datum bylo nastaveno, nevzniklo zápisem)";
  // The English says "a replace" whether one copy or several were set aside. The number shows only
  // in what a case adds: "the earlier file aside as" for one, "earlier files of it aside as" for
  // more.
  const std::string running = "\"plan.txt\" is not on the server, but a replace that may still be running set ";
  // Breaks off after "ale " because the Czech verb must agree with the number of copies: "výměna,
  // která možná ještě probíhá, odložila" for one, "výměny, které možná ještě probíhají, odložily"
  // for several. The number of new files beside them is a separate choice, and the four cases
  // built on this fragment cover each pairing of one or more copies with one or more new files.
  const std::string runningCzech = "Soubor „plan.txt“ na serveru není, ale ";
  // Starts by ending the sentence before it and stops at "nothing was ", so that a case adds
  // "uploaded" or "downloaded". The copy to rename is named here even when the list holds two; the
  // translation takes that name from this sentence and does not choose from the dates.
  const std::string rename = ". Once no transfer of \"plan.txt\" is running, rename \"plan.txt.previous-b2b2b2b2\" to "
                             "\"plan.txt\"; nothing was ";
  // Holds the advice without the outcome, because the two directions end differently. An upload
  // adds only " Nic nebylo odesláno.", while a download also says that the local file is
  // unchanged, though the English says no more than "nothing was downloaded".
  const std::string renameCzech = " Až nebude probíhat žádný přenos souboru „plan.txt“, přejmenujte "
                                  "„plan.txt.previous-b2b2b2b2“ na „plan.txt“.";
  // Names the leftover new file and its note in one clause, joined by "and the note as". Another
  // case tells of the same two files in two clauses, each with "stays beside it as". Both forms
  // must come out as the same Czech list.
  const std::string note = "; \"plan.txt\" on the server is unchanged; the new file may stay beside it as "
                           "\"plan.txt.partial-t1t1t1t1\" and the note as \"plan.txt.partial-t1t1t1t1.ends-within-365s\"";
  // What was left on the server goes on a line of its own, with the names in one list parted by
  // commas. "May stay" and "stays" both become "Na serveru zůstalo:", so the window draws no
  // difference between them here.
  const std::string noteCzech = " Soubor na serveru zůstal beze změny.\nNa serveru zůstalo: „plan.txt.partial-t1t1t1t1“, "
                                "„plan.txt.partial-t1t1t1t1.ends-within-365s“.";
  // The cases don't depend on each other, but the flag of each must fit its description. Similar
  // endings need not give the same text: "no file was transferred" gives kNothing after a refused
  // log-on or a session that did not start, but after a connection lost during the log-on the
  // upload case expects the two sentences "Soubor na serveru zůstal beze změny. Nic nebylo
  // přeneseno." Keep both kinds when cases are merged or moved.
  const struct {
    bool upload;
    // Details of the underlying error are left out of the Czech. "rename command failed: Operation
    // failed" and the text after "could not be started:" have no counterpart, and "could not take
    // the name" and "could not take the place of" both give the one sentence "Nový soubor nemohl
    // na serveru zaujmout místo původního." Facts a user can act on are kept: a changed host key
    // is told with its fingerprint to check and the file to remove its line from, and without a
    // fingerprint where the description has none.
    std::string description;
    // The expected text is the whole window text with its opening line, line breaks and final full
    // stop, so a sentence too many fails a case as surely as one missing. The optional clauses are
    // tested in pairs: of the two connections closed during the key exchange, only the one whose
    // description says that the recorded key stays expects "a klíč zaznamenaný pro server platí
    // dál".
    std::string czech;
  } cases[] = {
      {true, "60: the host key of 127.0.0.1, SHA256:kEy2, is not the pinned key SHA256:kEy1; nothing was sent",
       kSent + "Klíč serveru 127.0.0.1 (SHA256:kEy2) neodpovídá otisku SHA256:kEy1 zadanému volbou --host-key-sha256. "
               "Heslo nebylo odesláno. " + kNothing},
      {true, "60: the host key of 127.0.0.1, SHA256:kEy2, differs from the key recorded in "
             "\"/home/odhadce/.config/Taxaro/filerelay_known_hosts\"; nothing was sent. If the server's key was "
             "changed on purpose, remove its line from that file",
       kSent + "Klíč serveru 127.0.0.1 (SHA256:kEy2) se liší od klíče, který je pro server zaznamenán v souboru "
               "známých serverů FileRelay „/home/odhadce/.config/Taxaro/filerelay_known_hosts“: server svůj klíč "
               "změnil, nebo jde o jiný server. Heslo nebylo odesláno. Změnil-li klíč správce serveru, ověřte u něj "
               "otisk SHA256:kEy2 a odstraňte řádek serveru ze souboru "
               "„/home/odhadce/.config/Taxaro/filerelay_known_hosts“. " + kNothing},
      {false, "60: the host key of 127.0.0.1 differs from the key recorded in \"/home/odhadce/known\" (the server "
              "offers another type of key than the recorded ssh-ed25519: its key has changed); nothing was sent. If "
              "the server's key was changed on purpose, remove its line from that file",
       kFetched + "Server 127.0.0.1 nabízí jiný typ klíče než ssh-ed25519, který je pro něj zaznamenán v souboru "
                  "známých serverů FileRelay „/home/odhadce/known“: server svůj klíč změnil, nebo jde o jiný server. "
                  "Heslo nebylo odesláno. Změnil-li klíč správce serveru, odstraňte řádek serveru ze souboru "
                  "„/home/odhadce/known“. " + kNothing},
      {true, "56: connection lost: 127.0.0.1 closed the connection during the key exchange, before its key was "
             "checked; nothing was sent; the key recorded for it stays",
       kSent + "Spojení se serverem se přerušilo během výměny klíčů, dříve než mohl být klíč serveru ověřen. Heslo "
               "nebylo odesláno a klíč zaznamenaný pro server platí dál. " + kNothing},
      {false, "56: connection lost: 127.0.0.1 closed the connection during the key exchange, before its key was "
              "checked; nothing was sent",
       kFetched + "Spojení se serverem se přerušilo během výměny klíčů, dříve než mohl být klíč serveru ověřen. Heslo "
                  "nebylo odesláno. " + kNothing},
      {true, "67: Authentication failure; no file was transferred",
       kSent + "Server odmítl přihlášení: zkontrolujte jméno uživatele a heslo. " + kNothing},
      {false, "2: the SSH session could not be started: 127.0.0.1: Failure establishing ssh session: -1, Unable to "
              "exchange encryption keys; no file was transferred",
       kFetched + "Spojení SSH se serverem se nepodařilo navázat. " + kNothing},
      {true, "56: connection lost: 127.0.0.1 closed the connection during the log-on; no file was transferred",
       kSent + "Spojení se serverem se přerušilo. Soubor na serveru zůstal beze změny. Nic nebylo přeneseno."},
      {true, timeOut + "connecting and logging on; nothing was uploaded",
       kSent + stopped + " při navazování spojení a přihlašování" + limit + " Nic nebylo odesláno."},
      {false, timeOut + "connecting and logging on; nothing was downloaded",
       kFetched + stopped + " při navazování spojení a přihlašování" + limit +
           " Nic nebylo staženo, místní soubor zůstal beze změny."},
      {true, timeOut + "the folder \"slow/\" was being listed for \"slow/plan.txt\"; nothing was uploaded",
       kSent + stopped + " během výpisu složky „slow/“ (kvůli souboru „slow/plan.txt“)" + limit + " Nic nebylo odesláno."},
      {true, timeOut + "\"plan.txt\" was being opened to learn whether it may be written; nothing was uploaded",
       kSent + stopped + " při zjišťování, zda lze soubor „plan.txt“ přepsat" + limit + " Nic nebylo odesláno."},
      {false, timeOut + "\"plan.txt\" was being downloaded (0 bytes of it had arrived); nothing was downloaded",
       kFetched + stopped + " během stahování souboru „plan.txt“ (dosud přijato bajtů: 0)" + limit +
           " Nic nebylo staženo, místní soubor zůstal beze změny."},
      {false, timeOut + "\"plan.txt\" was being downloaded (4096 bytes of it had arrived); what arrived was "
                        "discarded and the local file is unchanged",
       kFetched + stopped + " během stahování souboru „plan.txt“ (dosud přijato bajtů: 4096)" + limit +
           " Přijatá data byla zahozena, místní soubor zůstal beze změny."},
      {true, timeOut + "\"plan.txt.partial-abcd1234\" was being opened for the upload; nothing was uploaded",
       kSent + stopped + " při zakládání dočasného souboru „plan.txt.partial-abcd1234“ pro odesílaný soubor" + limit +
           " Nic nebylo odesláno."},
      {true, timeOut + "\"plan.txt.partial-abcd1234\" was being opened for the upload; \"plan.txt\" on the server is "
                       "unchanged; an incomplete upload may stay beside it as \"plan.txt.partial-abcd1234\"",
       kSent + stopped + " při zakládání dočasného souboru „plan.txt.partial-abcd1234“ pro odesílaný soubor" + limit +
           " Soubor na serveru zůstal beze změny.\nNa serveru zůstalo: „plan.txt.partial-abcd1234“."},
      {true, timeOut + "\"plan.txt\" was being uploaded (65536 of 1048576 bytes had been sent); no file was made "
                       "under the name \"plan.txt\" on the server",
       kSent + stopped + " během odesílání souboru „plan.txt“ (odesláno bajtů: 65536 z 1048576)" + limit +
           " Soubor na serveru zůstal beze změny: pod jménem „plan.txt“ nový soubor nevznikl."},
      {true, timeOut + "\"plan.txt\" was being uploaded (65536 of 1048576 bytes had been sent); \"plan.txt\" on the "
                       "server is unchanged",
       kSent + stopped + " během odesílání souboru „plan.txt“ (odesláno bajtů: 65536 z 1048576)" + limit +
           " Soubor na serveru zůstal beze změny."},
      {true, timeOut + "the new file was taking the name \"plan.txt\"; nothing was uploaded",
       kSent + stopped + ", když nový soubor přebíral jméno „plan.txt“," + limit + " Nic nebylo odesláno."},
      {true, timeOut + "the new file was being given the permissions of \"plan.txt\"; the file on the server is "
                       "unchanged",
       kSent + stopped + ", když se novému souboru nastavovala oprávnění souboru „plan.txt“," + limit +
           " Soubor na serveru zůstal beze změny."},
      {true, timeOut + "the earlier file was stepping aside for the new one; on the server the earlier file is "
                       "\"plan.txt\" or \"plan.txt.previous-k1k1k1k1\" and the new one is kept as "
                       "\"plan.txt.partial-t1t1t1t1\", as the server may yet carry out what it did not answer" + aside,
       kSent + stopped + ", když se původní soubor odkládal stranou, aby uvolnil jméno novému," + limit +
           "\nPůvodní soubor je na serveru jako „plan.txt“, nebo jako „plan.txt.previous-k1k1k1k1“. Nový soubor je na "
           "serveru uložen jako „plan.txt.partial-t1t1t1t1“. Server na příkaz neodpověděl a může jej provést ještě "
           "dodatečně, proto jsou uvedena obě možná místa. " + asideCzech},
      {true, timeOut + "the new file was taking the name \"plan.txt\"; the earlier file, which had stepped aside as "
                       "\"plan.txt.previous-k1k1k1k1\", is back under its name, so the file on the server is unchanged, "
                       "and the new one, \"plan.txt.partial-t1t1t1t1\", was removed",
       kSent + stopped + ", když nový soubor přebíral jméno „plan.txt“," + limit +
           "\nPůvodní soubor je zpět pod svým jménem, soubor na serveru je tedy beze změny. Nový soubor byl odstraněn."},
      {true, "21: the new file could not take the name \"plan.txt\": rename command failed: Operation failed; "
             "\"plan.txt\" on the server holds a file other than the one sent: the earlier file, which another "
             "transfer put back from \"plan.txt.previous-k1k1k1k1\", or what that transfer uploaded in its place; the "
             "new file is kept as \"plan.txt.partial-t1t1t1t1\"",
       kSent + "Nový soubor nemohl na serveru zaujmout místo původního.\nPod jménem „plan.txt“ je na serveru jiný "
               "soubor než odeslaný: buď původní soubor, který jiný přenos vrátil z „plan.txt.previous-k1k1k1k1“, "
               "nebo soubor, který tam místo něj nahrál jiný přenos. Nový soubor je na serveru uložen jako "
               "„plan.txt.partial-t1t1t1t1“."},
      {true, timeOut + "the new file was taking the name \"plan.txt\"; \"plan.txt\" on the server holds a file other "
                       "than the one sent, which another transfer uploaded; the earlier file is kept as "
                       "\"plan.txt.previous-k1k1k1k1\"; the new file is kept as \"plan.txt.partial-t1t1t1t1\"",
       kSent + stopped + ", když nový soubor přebíral jméno „plan.txt“," + limit +
           "\nPod jménem „plan.txt“ je na serveru jiný soubor než odeslaný, nahraný jiným přenosem. Původní soubor je "
           "na serveru uložen jako „plan.txt.previous-k1k1k1k1“. Nový soubor je na serveru uložen jako "
           "„plan.txt.partial-t1t1t1t1“."},
      {true, "21: the new file could not take the place of \"plan.txt\": rename command failed: Operation failed; "
             "\"plan.txt\" on the server holds a file other than the one sent, which another transfer put there; the "
             "new file is no longer kept as \"plan.txt.partial-t1t1t1t1\": another transfer may have replaced or "
             "removed it",
       kSent + "Nový soubor nemohl na serveru zaujmout místo původního.\nPod jménem „plan.txt“ je na serveru jiný "
               "soubor než odeslaný, uložený tam jiným přenosem. Nový soubor už na serveru není uložen jako "
               "„plan.txt.partial-t1t1t1t1“: jiný přenos jej mohl nahradit nebo odstranit."},
      {true, timeOut + "the new file was taking the name \"plan.txt\"; \"plan.txt\" on the server holds a file other "
                       "than the one sent, which another transfer put there; the new file is kept as "
                       "\"plan.txt.partial-t1t1t1t1\" for now, and may be gone, as the server may yet carry out what it "
                       "did not answer",
       kSent + stopped + ", když nový soubor přebíral jméno „plan.txt“," + limit +
           "\nPod jménem „plan.txt“ je na serveru jiný soubor než odeslaný, uložený tam jiným přenosem. Nový soubor je "
           "na serveru zatím uložen jako „plan.txt.partial-t1t1t1t1“, ale server na příkaz neodpověděl a může jej "
           "provést ještě dodatečně; pak tam už nový soubor nebude."},
      {true, timeOut + "the new file was taking the name \"plan.txt\"; \"plan.txt\" on the server holds a file of the "
                       "size and modification time of the one sent, which may be another transfer's, as the server does "
                       "not tell which; on the server the new file is \"plan.txt.partial-t1t1t1t1\" or \"plan.txt\", as "
                       "the server may yet carry out what it did not answer" + aside,
       kSent + stopped + ", když nový soubor přebíral jméno „plan.txt“," + limit +
           "\nPod jménem „plan.txt“ je na serveru soubor stejné velikosti a doby změny jako odeslaný, může to však být "
           "soubor jiného přenosu: server neumožnil zjistit, který to je. Nový soubor je na serveru jako "
           "„plan.txt.partial-t1t1t1t1“, nebo jako „plan.txt“. Server na příkaz neodpověděl a může jej provést ještě "
           "dodatečně, proto jsou uvedena obě možná místa. " + asideCzech},
      {true, timeOut + "the new file was taking the name \"plan.txt\"; \"plan.txt\" on the server holds the earlier "
                       "file, or the new one should the server yet carry out the rename it did not answer; until then "
                       "the new one is kept as \"plan.txt.partial-t1t1t1t1\"" + aside,
       kSent + stopped + ", když nový soubor přebíral jméno „plan.txt“," + limit +
           "\nPod jménem „plan.txt“ je na serveru původní soubor, nebo nový, pokud server příkaz, na který neodpověděl, "
           "ještě provede; do té doby je nový soubor uložen jako „plan.txt.partial-t1t1t1t1“. " + asideCzech},
      {true, "21: the new file could not take the place of \"plan.txt\": rename command failed: Unknown error in "
             "libssh2; \"plan.txt\" on the server holds a file of the size and modification time of the one sent, which "
             "may be another transfer's, as the server does not tell which; on the server the new file is "
             "\"plan.txt.partial-8nzws4vn\" or \"plan.txt\", as the server may yet carry out what it did not answer" + aside,
       kSent + "Nový soubor nemohl na serveru zaujmout místo původního.\nPod jménem „plan.txt“ je na serveru soubor "
               "stejné velikosti a doby změny jako odeslaný, může to však být soubor jiného přenosu: server neumožnil "
               "zjistit, který to je. Nový soubor je na serveru jako „plan.txt.partial-8nzws4vn“, nebo jako „plan.txt“. "
               "Server na příkaz neodpověděl a může jej provést ještě dodatečně, proto jsou uvedena obě možná místa. " +
               asideCzech},
      {false, timeOut + "the earlier file was being put back under its name; on the server the earlier file is "
                        "\"plan.txt.previous-k1k1k1k1\" or \"plan.txt\", as the server may yet carry out what it did not "
                        "answer" + aside + "; nothing was downloaded",
       kFetched + stopped + ", když se původní soubor vracel pod své jméno," + limit +
           " Nic nebylo staženo, místní soubor zůstal beze změny.\nPůvodní soubor je na serveru jako "
           "„plan.txt.previous-k1k1k1k1“, nebo jako „plan.txt“. Server na příkaz neodpověděl a může jej provést ještě "
           "dodatečně, proto jsou uvedena obě možná místa. " + asideCzech},
      {false, "78: " + running + "the earlier file aside as \"plan.txt.previous-b2b2b2b2\", with a new file "
              "\"plan.txt.partial-t1t1t1t1\" beside it that does not say how long its transfer may still run (a FileRelay "
              "that did not yet say it, or an upload that broke off, wrote it); the copy is left as it is" + rename +
              "downloaded",
       kFetched + runningCzech + "výměna, která možná ještě probíhá, odložila jeho dřívější podobu jako "
                  "„plan.txt.previous-b2b2b2b2“ a vedle ní leží nový soubor „plan.txt.partial-t1t1t1t1“, který neuvádí, "
                  "jak dlouho ještě může trvat jeho přenos (zapsal jej FileRelay, který to zatím neuvedl, nebo přerušené "
                  "odesílání). Kopii FileRelay ponechal, jak je." + renameCzech +
           " Nic nebylo staženo, místní soubor zůstal beze změny."},
      {true, "21: " + running + "the earlier file aside as \"plan.txt.previous-b2b2b2b2\", with new files "
             "\"plan.txt.partial-t1t1t1t1\", \"plan.txt.partial-t2t2t2t2\" beside it that do not say how long their "
             "transfers may still run (a FileRelay that did not yet say it, or an upload that broke off, wrote them); the "
             "copy is left as it is" + rename + "uploaded",
       kSent + runningCzech + "výměna, která možná ještě probíhá, odložila jeho dřívější podobu jako "
               "„plan.txt.previous-b2b2b2b2“ a vedle ní leží nové soubory „plan.txt.partial-t1t1t1t1“, "
               "„plan.txt.partial-t2t2t2t2“, které neuvádějí, jak dlouho ještě mohou trvat jejich přenosy (zapsal je "
               "FileRelay, který to zatím neuvedl, nebo přerušené odesílání). Kopii FileRelay ponechal, jak je." +
               renameCzech + " Nic nebylo odesláno."},
      {true, "21: " + running + "earlier files of it aside as " + copyB + ", " + copyA + ", with a new file "
             "\"plan.txt.partial-t1t1t1t1\" beside it that does not say how long its transfer may still run (a FileRelay "
             "that did not yet say it, or an upload that broke off, wrote it); the copies are left as they are" + rename +
             "uploaded",
       kSent + runningCzech + "výměny, které možná ještě probíhají, odložily jeho dřívější podoby jako " + copyB2 + ", " +
               copyA2 + " a vedle nich leží nový soubor „plan.txt.partial-t1t1t1t1“, který neuvádí, jak dlouho ještě "
               "může trvat jeho přenos (zapsal jej FileRelay, který to zatím neuvedl, nebo přerušené odesílání). Kopie "
               "FileRelay ponechal, jak jsou." + renameCzech + " Nic nebylo odesláno."},
      {false, "78: " + running + "earlier files of it aside as " + copyB + ", " + copyA + ", with new files "
              "\"plan.txt.partial-t1t1t1t1\", \"plan.txt.partial-t2t2t2t2\" beside it that do not say how long their "
              "transfers may still run (a FileRelay that did not yet say it, or an upload that broke off, wrote them); "
              "the copies are left as they are" + rename + "downloaded",
       kFetched + runningCzech + "výměny, které možná ještě probíhají, odložily jeho dřívější podoby jako " + copyB2 +
           ", " + copyA2 + " a vedle nich leží nové soubory „plan.txt.partial-t1t1t1t1“, „plan.txt.partial-t2t2t2t2“, "
           "které neuvádějí, jak dlouho ještě mohou trvat jejich přenosy (zapsal je FileRelay, který to zatím neuvedl, "
           "nebo přerušené odesílání). Kopie FileRelay ponechal, jak jsou." + renameCzech +
           " Nic nebylo staženo, místní soubor zůstal beze změny."},
      {true, "21: \"plan.txt\" is not on the server, but replaces that did not finish left earlier files of it "
             "aside as " + copyA + ", \"plan.txt.previous-c3c3c3c3\" (its date not told by the server), and without all "
             "their dates the newest is not known; the copies are left as they are. Rename the one that belongs under "
             "the name to \"plan.txt\"; nothing was uploaded",
       kSent + "Soubor „plan.txt“ na serveru není. Nic nebylo odesláno.\nNedokončené výměny souboru na serveru odložily "
               "jeho dřívější podoby jako " + copyA2 + ", „plan.txt.previous-c3c3c3c3“ (datum server neuvedl); bez dat "
               "všech z nich nelze určit, která je nejnovější. Kopie FileRelay ponechal, jak jsou; tu, která patří pod "
               "původní jméno, přejmenujte na „plan.txt“."},
      {false, "78: \"plan.txt\" is not on the server, but replaces that did not finish left earlier files of it "
              "aside as " + copyB + ", " + copyA + "; the newest, \"plan.txt.previous-b2b2b2b2\", could not be put back "
              "under its name: rename command failed: Permission denied; nothing was downloaded",
       kFetched + "Soubor „plan.txt“ na serveru není. Nic nebylo staženo, místní soubor zůstal beze změny.\nNedokončené "
                  "výměny souboru na serveru odložily jeho dřívější podoby jako " + copyB2 + ", " + copyA2 +
           "; nejnovější z nich, „plan.txt.previous-b2b2b2b2“, se nepodařilo vrátit pod původní jméno."},
      {true, "21: \"plan.txt\" is not on the server, but replaces that did not finish left earlier files of it aside as " +
                 copyA + ", " + copyB + ", and as a date ahead of the server's clock was set, not written, the newest "
                 "is not known; the copies are left as they are. Rename the one that belongs under the name to "
                 "\"plan.txt\"; nothing was uploaded",
       kSent + "Soubor „plan.txt“ na serveru není. Nic nebylo odesláno.\nNedokončené výměny souboru na serveru odložily "
               "jeho dřívější podoby jako " + copyA2 + ", " + copyB2 + "; datum napřed oproti hodinám serveru "
               "bylo nastaveno, nevzniklo zápisem, a tak nelze určit, která je nejnovější. Kopie FileRelay ponechal, jak "
               "jsou; tu, která patří pod původní jméno, přejmenujte na „plan.txt“."},
      {true, "21: the new file could not take the place of \"plan.txt\": rename command failed: Unknown error in "
             "libssh2; \"plan.txt\" on the server holds a file of the size and modification time of the one sent, which "
             "may be another transfer's, as the connection broke off while its bytes were read back to tell which; on the "
             "server the new file is \"plan.txt.partial-8nzws4vn\" or \"plan.txt\", as the server may yet carry out what "
             "it did not answer" + aside,
       kSent + "Nový soubor nemohl na serveru zaujmout místo původního.\nPod jménem „plan.txt“ je na serveru soubor "
               "stejné velikosti a doby změny jako odeslaný, může to však být soubor jiného přenosu: spojení se "
               "přerušilo, když se jeho obsah načítal zpět, aby se to zjistilo. Nový soubor je na serveru jako "
               "„plan.txt.partial-8nzws4vn“, nebo jako „plan.txt“. Server na příkaz neodpověděl a může jej provést ještě "
               "dodatečně, proto jsou uvedena obě možná místa. " + asideCzech},
      {true, "28: time-out: 127.0.0.1 did not answer within 2 seconds while the earlier file was stepping aside for the "
             "new one; \"plan.txt\" on the server is unchanged; the new file stays beside it as "
             "\"plan.txt.partial-t1t1t1t1\"; the note of the replace stays beside it as "
             "\"plan.txt.partial-t1t1t1t1.ends-within-365s\"",
       kSent + stopped + ", když se původní soubor odkládal stranou, aby uvolnil jméno novému," + limit +
           " Soubor na serveru zůstal beze změny.\nNa serveru zůstalo: „plan.txt.partial-t1t1t1t1“, "
           "„plan.txt.partial-t1t1t1t1.ends-within-365s“."},
      {true, "56: the note of the replace could not be made: Failure when receiving data from the peer" + note,
       kSent + "Spojení se serverem se přerušilo, když se vedle nového souboru zakládala poznámka o tom, do kdy výměna "
               "skončí." + noteCzech},
      {true, timeOut + "the note of the replace was being made" + note,
       kSent + stopped + ", když se vedle nového souboru zakládala poznámka o tom, do kdy výměna skončí," + limit +
           noteCzech},
  };
  // toStdString gives UTF-8, so the literals of this file have to be saved and compiled as UTF-8
  // to match. EXPECT_EQ lets the loop go on after a mismatch, and the description printed with it
  // is what tells the cases apart, since they have no names.
  for (const auto& c : cases)
    EXPECT_EQ(RelayFailureText(RelayOf(c.upload), c.description).toStdString(), c.czech) << c.description;
}

// A transfer whose name another transfer's replace still held once its time-out was up says until
// when the replace may run, by which note, what holds the name, and what to do; where the end is
// not known, it says so instead of giving one.
TEST(RelayMessagesTest, ANameAnotherTransfersReplaceStillHoldsIsToldWithItsEndAndTheWayOut) {
  // The quotes are part of the fragments, because the translation has to change them along with
  // the name. The name of the note is the name of the new file with the declared length added, 725
  // seconds here, so the shorter name is also the beginning of the longer one and only the closing
  // quote shows where a name ends.
  const std::string kept = "\"plan.txt.previous-k1k1k1k1\"", note = "\"plan.txt.partial-t1t1t1t1.ends-within-725s\"";
  const std::string keptCzech = "„plan.txt.previous-k1k1k1k1“", noteCzech = "„plan.txt.partial-t1t1t1t1.ends-within-725s“";
  // Stops right after the end time so that a case can add " by the server's clock" before the
  // clause on the note. The time is passed on as written, in UTC, and the Czech puts "podle hodin
  // serveru" in the same place only when the description has that phrase.
  const std::string held = "\"plan.txt\" is not on the server: another transfer's replace set the earlier file aside as " +
                           kept + " and may run until 2026-12-18 12:57:35 UTC";
  // Starts with its own comma and has no closing punctuation, because either the wait or a remark
  // in brackets may follow. The second case puts such a remark here, about a note that names more
  // seconds than are believed.
  const std::string besides = ", as its note " + note + " beside its new file \"plan.txt.partial-t1t1t1t1\" declares";
  // Holds the length of the wait, the promise that the next transfer puts the file back, and the
  // way to do it by hand. The promise counts from "that time", so the fragment fits only where an
  // end is known. The case with undated notes therefore writes its own text, without that promise.
  const std::string waited = "; this transfer waited for it for 5 seconds, its time-out. After that time the next "
                             "transfer of \"plan.txt\" puts the earlier file back itself. Once no transfer of "
                             "\"plan.txt\" is running, rename " + kept + " to \"plan.txt\" and remove " + note;
  const std::string heldCzech = "Soubor „plan.txt“ na serveru není: výměna jiného přenosu odložila jeho dřívější podobu "
                                "jako " + keptCzech + " a může probíhat až do 2026-12-18 12:57:35 UTC";
  // "Její" refers to the one replace that set the file aside. The case with two replaces can't use
  // this fragment: it needs "jejich" and the plural throughout, with both notes and both new files
  // listed.
  const std::string besidesCzech = ", jak uvádí její poznámka " + noteCzech + " vedle jejího nového souboru "
                                   "„plan.txt.partial-t1t1t1t1“";
  // The English goes on after "; ", while the Czech ends the sentence and starts a new one, so
  // this fragment begins with the full stop that heldCzech and besidesCzech lack. It also ends
  // with one, and the outcome follows after a space.
  const std::string waitedCzech = ". Tento přenos na ni čekal 5 s, celý svůj časový limit. Po této době vrátí dřívější "
                                  "podobu pod původní jméno sám další přenos souboru „plan.txt“. Až nebude probíhat "
                                  "žádný přenos souboru „plan.txt“, přejmenujte " + keptCzech + " na „plan.txt“ a "
                                  "odstraňte " + noteCzech + ".";
  // The cases go from a known end, through an end by the server's clock with an overlong note, to
  // an end nobody can tell. In the second, the note names 999999999 seconds and is believed for
  // 1209605, and both numbers must reach the window. Its leftover folder comes before "nothing was
  // uploaded" in the English but after the outcome, on a new line, in the Czech. The third names
  // two copies without saying which is the newest, so it asks the user to rename the one that
  // belongs under the name.
  const struct {
    bool upload;
    std::string description;
    std::string czech;
  } cases[] = {
      {false, "78: " + held + besides + waited + "; nothing was downloaded",
       kFetched + heldCzech + besidesCzech + waitedCzech + " Nic nebylo staženo, místní soubor zůstal beze změny."},
      {true, "21: " + held + " by the server's clock" + besides + " (a note naming 999999999 seconds, more than any "
             "FileRelay declares, is believed for 1209605)" + waited + "; the empty folder made to read the server's "
             "clock stays beside it as \"plan.txt.clock-c1c1c1c1\"; nothing was uploaded",
       kSent + heldCzech + " podle hodin serveru" + besidesCzech + " (poznámka uvádí 999999999 s, víc, než uvádí "
               "kterýkoli FileRelay, a platí tedy jen 1209605 s)" + waitedCzech + " Nic nebylo odesláno.\nNa serveru "
               "zůstalo: „plan.txt.clock-c1c1c1c1“."},
      {false, "78: \"plan.txt\" is not on the server: other transfers' replaces set earlier files of it aside as " + kept +
              ", \"plan.txt.previous-k2k2k2k2\" and may run for a time that the server, which does not date their "
              "notes, does not tell, as their notes " + note + ", \"plan.txt.partial-t2t2t2t2.ends-within-31s\" beside "
              "their new files \"plan.txt.partial-t1t1t1t1\", \"plan.txt.partial-t2t2t2t2\" declare; this transfer "
              "waited for them for 5 seconds, its time-out. Once no transfer of \"plan.txt\" is running, rename the copy "
              "that belongs under the name to \"plan.txt\" and remove " + note +
              ", \"plan.txt.partial-t2t2t2t2.ends-within-31s\"; nothing was downloaded",
       kFetched + "Soubor „plan.txt“ na serveru není: výměny jiných přenosů odložily jeho dřívější podoby jako " +
           keptCzech + ", „plan.txt.previous-k2k2k2k2“ a mohou probíhat neznámo jak dlouho, protože server neuvádí "
           "datum jejich poznámek, jak uvádějí jejich poznámky " + noteCzech + ", "
           "„plan.txt.partial-t2t2t2t2.ends-within-31s“ vedle jejich nových souborů „plan.txt.partial-t1t1t1t1“, "
           "„plan.txt.partial-t2t2t2t2“. Tento přenos na ně čekal 5 s, celý svůj časový limit. Až nebude probíhat "
           "žádný přenos souboru „plan.txt“, přejmenujte kopii, která patří pod původní jméno, na „plan.txt“ a "
           "odstraňte " + noteCzech + ", „plan.txt.partial-t2t2t2t2.ends-within-31s“. Nic nebylo staženo, místní "
           "soubor zůstal beze změny."},
  };
  // Comparing the whole text is what guards the case without a known end: an end time or a
  // promised put-back slipping into it would fail the comparison, which a search for expected
  // phrases would not notice.
  for (const auto& c : cases)
    EXPECT_EQ(RelayFailureText(RelayOf(c.upload), c.description).toStdString(), c.czech) << c.description;
}

// A note dated ahead of the server's clock, a folder the user may not change (with the declared
// end passed, or still to come) and a time-out of one second are told in Czech whole: the end, the
// note's date, who may settle the name and what the user can do meanwhile, and no put-back that no
// transfer of the user does.
TEST(RelayMessagesTest, ANoteDatedAheadAndAFolderTheUserMayNotChangeAreToldInCzechWithTheTrueWayOut) {
  // The note's name carries 67 seconds, while the first case speaks of a time-out longer than 69
  // seconds. The Czech expects "69 s", so that number has to be taken from the sentence and not
  // worked out from the name.
  const std::string kept = "\"plan.txt.previous-k1k1k1k1\"", note = "\"plan.txt.partial-t1t1t1t1.ends-within-67s\"";
  const std::string keptCzech = "„plan.txt.previous-k1k1k1k1“", noteCzech = "„plan.txt.partial-t1t1t1t1.ends-within-67s“";
  // Stops before the verb, as the cases differ from there on. "And may run until" becomes "a může
  // probíhat až do", while "and could run until ..., which has passed" becomes "a mohla probíhat
  // jen do ..., a ta doba již uplynula".
  const std::string aside = "\"plan.txt\" is not on the server: another transfer's replace set the earlier file aside as " +
                            kept;
  const std::string besides = ", as its note " + note + " beside its new file \"plan.txt.partial-t1t1t1t1\" declares";
  const std::string asideCzech = "Soubor „plan.txt“ na serveru není: výměna jiného přenosu odložila jeho dřívější podobu "
                                 "jako " + keptCzech;
  const std::string besidesCzech = ", jak uvádí její poznámka " + noteCzech + " vedle jejího nového souboru "
                                   "„plan.txt.partial-t1t1t1t1“";
  // Starts a new sentence after a full stop that the case supplies, and has none at its own end
  // because another "; " clause follows. The user and the folder are known only from this
  // sentence: RelayOf sets neither, so the translation must read them out of the quotes.
  const std::string folder = " The server does not let \"relaytest\" make files in the folder \"./\", so no transfer of "
                             "\"relaytest\" can put the earlier file back: once no transfer of \"plan.txt\" is running, "
                             "someone who may change the folder renames " + kept + " to \"plan.txt\" and removes " + note;
  // Stands in place of the promise that the next transfer puts the file back and of the advice to
  // rename it oneself, since neither is possible for a user who may not make files in the folder.
  // Adding it to those sentences instead would make the window contradict itself. The steps are
  // the same, a rename and a removal, but are given to whoever may change the folder.
  const std::string folderCzech = " Server nedovolí uživateli „relaytest“ zakládat soubory ve složce „./“, a tak dřívější "
                                  "podobu pod původní jméno nevrátí žádný jeho přenos. Až nebude probíhat žádný přenos "
                                  "souboru „plan.txt“, musí ten, kdo smí složku měnit, přejmenovat " + keptCzech +
                                  " na „plan.txt“ a odstranit " + noteCzech + ".";
  // In the first case the note is dated 2036, ahead of the server's clock, so its end counts anew
  // each time a transfer sees it and only one with a longer time-out can outlast it. In the second
  // the end has passed, no wait is mentioned, and the user learns under which name the file can be
  // downloaded meanwhile. The third says that the clock folder stays "on the server" and not
  // "beside it", which gives the same "Na serveru zůstalo:" line. The last checks the singular "1
  // second", which must be read just as "2 seconds" is.
  const struct {
    bool upload;
    std::string description;
    std::string czech;
  } cases[] = {
      {false, "78: " + aside + " and may run until 2026-12-25 22:31:05 UTC by the server's clock" + besides +
                  " (" + note + " is dated 2036-12-25 22:30:00 UTC, ahead of the server's clock, as a date set or a clock "
                  "put back leaves it: its end counts from when this transfer saw it); this transfer waited for it for 1 "
                  "second, its time-out. A later transfer counts that end again from when it sees the note, and one "
                  "whose time-out is longer than 69 seconds puts the earlier file back itself. Once no transfer of "
                  "\"plan.txt\" is running, rename " + kept + " to \"plan.txt\" and remove " + note +
                  "; nothing was downloaded",
       kFetched + asideCzech + " a může probíhat až do 2026-12-25 22:31:05 UTC podle hodin serveru" + besidesCzech +
           " (poznámka " + noteCzech + " má datum 2036-12-25 22:30:00 UTC, napřed oproti hodinám serveru, jak je zanechá "
           "nastavené datum nebo vrácené hodiny: její konec se počítá od chvíle, kdy ji tento přenos uviděl). Tento "
           "přenos na ni čekal 1 s, celý svůj časový limit. Další přenos bude tento konec počítat znovu od chvíle, kdy "
           "poznámku uvidí; dřívější podobu pod původní jméno vrátí sám ten, jehož časový limit je delší než 69 s. Až "
           "nebude probíhat žádný přenos souboru „plan.txt“, přejmenujte " + keptCzech + " na „plan.txt“ a odstraňte " +
           noteCzech + ". Nic nebylo staženo, místní soubor zůstal beze změny."},
      {false, "78: " + aside + " and could run until 2026-12-25 21:12:05 UTC by the server's clock, which has passed" +
                  besides + "." + folder + "; meanwhile the earlier file can be downloaded as " + kept +
                  "; nothing was downloaded",
       kFetched + asideCzech + " a mohla probíhat jen do 2026-12-25 21:12:05 UTC podle hodin serveru, a ta doba již "
                               "uplynula" + besidesCzech + "." + folderCzech + " Dřívější podobu lze mezitím stáhnout "
                               "jako " + keptCzech + ". Nic nebylo staženo, místní soubor zůstal beze změny."},
      {true, "21: " + aside + " and may run until 2026-12-25 22:31:05 UTC by the server's clock" + besides +
                 "; this transfer waited for it for 5 seconds, its time-out." + folder +
                 "; the empty folder made to read the server's clock stays on the server as \"plan.txt.clock-c1c1c1c1\""
                 "; nothing was uploaded",
       kSent + asideCzech + " a může probíhat až do 2026-12-25 22:31:05 UTC podle hodin serveru" + besidesCzech +
           ". Tento přenos na ni čekal 5 s, celý svůj časový limit." + folderCzech + " Nic nebylo odesláno.\nNa serveru "
           "zůstalo: „plan.txt.clock-c1c1c1c1“."},
      {false, "28: time-out: 127.0.0.1 did not answer within 1 second while connecting and logging on; nothing was "
              "downloaded",
       kFetched + "Server přestal odpovídat při navazování spojení a přihlašování a časový limit 1 s vypršel. Nic "
                  "nebylo staženo, místní soubor zůstal beze změny."},
  };
  // The way out is compared along with everything else, so a case with the closed folder fails if
  // the usual promise of a put-back by the next transfer turns up in its text.
  for (const auto& c : cases)
    EXPECT_EQ(RelayFailureText(RelayOf(c.upload), c.description).toStdString(), c.czech) << c.description;
}

// The window names every file a refusal names with what to do with it: the record of when a note
// dated ahead was first seen and the end counted from it, the new file that belongs to no transfer
// once none runs, an empty note that declares nothing, an end the transfer could not tell passed
// without the server's clock, and a copy dated by the server's clock.
TEST(RelayMessagesTest, EveryFileOfTheNamesReplaceIsToldInCzechWithWhatToDoWithIt) {
  const std::string kept = "\"plan.txt.previous-k1k1k1k1\"", keptCzech = "„plan.txt.previous-k1k1k1k1“";
  const std::string note = "\"plan.txt.partial-t1t1t1t1.ends-within-67s\"";
  const std::string noteCzech = "„plan.txt.partial-t1t1t1t1.ends-within-67s“";
  // The record's name adds ".first-seen" to the note's name, which itself extends the name of the
  // new file. All three names can stand in one description, each the beginning of the next, so a
  // name has to be read up to its closing quote; stopping at a known ending would take the record
  // for the note.
  const std::string record = "\"plan.txt.partial-t1t1t1t1.ends-within-67s.first-seen\"";
  const std::string recordCzech = "„plan.txt.partial-t1t1t1t1.ends-within-67s.first-seen“";
  // "Then" refers to the time when no transfer of the file is running, so this clause makes sense
  // only after the sentence that sets that condition. It is kept apart from the list of files to
  // remove because removing the new file is optional, while the note is among the things the user
  // is told to remove.
  const std::string fresh = "; the new file \"plan.txt.partial-t1t1t1t1\", which then belongs to no transfer, can be "
                            "removed too";
  // A sentence of its own with a leading space, placed after the full stop that ends the list of
  // files to remove. "Pak" carries over the condition from the sentence on renaming, so that
  // sentence has to come first here as well.
  const std::string freshCzech = " Nový soubor „plan.txt.partial-t1t1t1t1“ pak už k žádnému přenosu nepatří a lze jej "
                                 "také odstranit.";
  const std::string aside = "\"plan.txt\" is not on the server: another transfer's replace set the earlier file aside as " +
                            kept;
  const std::string asideCzech = "Soubor „plan.txt“ na serveru není: výměna jiného přenosu odložila jeho dřívější podobu "
                                 "jako " + keptCzech;
  const std::string besides = ", as its note " + note + " beside its new file \"plan.txt.partial-t1t1t1t1\" declares";
  const std::string besidesCzech = ", jak uvádí její poznámka " + noteCzech + " vedle jejího nového souboru "
                                   "„plan.txt.partial-t1t1t1t1“";
  // Tells only the wait, without the promise of a put-back and without the way out. The first case
  // adds the promise after it; the second can't, because that transfer could not read the server's
  // clock and does not know whether the end has passed.
  const std::string waited = "; this transfer waited for it for 5 seconds, its time-out.";
  const std::string waitedCzech = ". Tento přenos na ni čekal 5 s, celý svůj časový limit.";
  // Ends at "remove " because the list after it varies: the note alone, or the note and the record
  // of when it was first seen, parted by a comma. The Czech fragment breaks off at the same point,
  // and the case adds the names and the full stop.
  const std::string wayOut = " Once no transfer of \"plan.txt\" is running, rename " + kept + " to \"plan.txt\" and remove ";
  const std::string wayOutCzech = " Až nebude probíhat žádný přenos souboru „plan.txt“, přejmenujte " + keptCzech +
                                  " na „plan.txt“ a odstraňte ";
  // This name has "abc" where the other notes have digits, so it declares no length. The
  // description accordingly says that the new file does not tell how long its transfer may run,
  // yet the note still has to be named, as the user is asked to remove it.
  const std::string malformed = "\"plan.txt.partial-t1t1t1t1.ends-within-abcs\"";
  const std::string malformedCzech = "„plan.txt.partial-t1t1t1t1.ends-within-abcs“";
  // The place of the removal differs between the cases. In the first two the Czech joins it to the
  // rename, before the outcome. In the third the outcome comes first and "Odstraňte také" follows
  // it, although the English has the removal before "nothing was downloaded". The fourth has no
  // note, so only the rename is asked for; its outcome stands right after "na serveru není", and
  // the reason "Permission denied" is dropped in favour of the sentence on the folder.
  const struct {
    bool upload;
    std::string description;
    std::string czech;
  } cases[] = {
      {false, "78: " + aside + " and may run until 2026-12-25 22:31:05 UTC by the server's clock" + besides + " (" + note +
                  " is dated 2036-12-25 22:30:00 UTC, ahead of the server's clock, as a date set or a clock put back "
                  "leaves it: its end counts from 2026-12-25 22:29:57 UTC by the server's clock, when a transfer first saw "
                  "it, as the empty folder " + record + " records)" + waited + " After that time the next transfer of "
                  "\"plan.txt\" puts the earlier file back itself." + wayOut + note + ", " + record + fresh +
                  "; nothing was downloaded",
       kFetched + asideCzech + " a může probíhat až do 2026-12-25 22:31:05 UTC podle hodin serveru" + besidesCzech +
           " (poznámka " + noteCzech + " má datum 2036-12-25 22:30:00 UTC, napřed oproti hodinám serveru, jak je zanechá "
           "nastavené datum nebo vrácené hodiny: její konec se počítá od 2026-12-25 22:29:57 UTC podle hodin serveru, kdy "
           "ji poprvé uviděl některý přenos, jak zaznamenává prázdná složka " + recordCzech + ")" + waitedCzech +
           " Po této době vrátí dřívější podobu pod původní jméno sám další přenos souboru „plan.txt“." + wayOutCzech +
           noteCzech + ", " + recordCzech + "." + freshCzech + " Nic nebylo staženo, místní soubor zůstal beze změny."},
      {true, "21: " + aside + " and may have run until 2026-12-25 21:12:05 UTC by the server's clock, which this transfer "
                 "could not read to tell whether that has passed" + besides + waited + wayOut + note + fresh +
                 "; nothing was uploaded",
       kSent + asideCzech + " a mohla probíhat až do 2026-12-25 21:12:05 UTC podle hodin serveru, které tento přenos "
               "nedokázal zjistit, a tak neví, zda ta doba již uplynula" + besidesCzech + waitedCzech + wayOutCzech +
               noteCzech + "." + freshCzech + " Nic nebylo odesláno."},
      {false, "78: \"plan.txt\" is not on the server, but a replace that may still be running set the earlier file aside "
              "as " + kept + ", with a new file \"plan.txt.partial-t1t1t1t1\" beside it that does not say how long its "
              "transfer may still run (a FileRelay that did not yet say it, or an upload that broke off, wrote it); the "
              "copy is left as it is. Once no transfer of \"plan.txt\" is running, rename " + kept + " to \"plan.txt\" "
              "and remove " + malformed + fresh + "; nothing was downloaded",
       kFetched + "Soubor „plan.txt“ na serveru není, ale výměna, která možná ještě probíhá, odložila jeho dřívější "
                  "podobu jako " + keptCzech + " a vedle ní leží nový soubor „plan.txt.partial-t1t1t1t1“, který neuvádí, "
                  "jak dlouho ještě může trvat jeho přenos (zapsal jej FileRelay, který to zatím neuvedl, nebo přerušené "
                  "odesílání). Kopii FileRelay ponechal, jak je. Až nebude probíhat žádný přenos souboru „plan.txt“, "
                  "přejmenujte " + keptCzech + " na „plan.txt“. Nic nebylo staženo, místní soubor zůstal beze změny. "
                  "Odstraňte také " + malformedCzech + "." + freshCzech},
      {false, "78: \"plan.txt\" is not on the server, but a replace that did not finish left the earlier file aside as " +
              kept + ", which could not be put back under its name: rename command failed: Permission denied. The server "
              "does not let \"relaytest\" make files in the folder \"./\", so no transfer of \"relaytest\" can put the "
              "earlier file back: once no transfer of \"plan.txt\" is running, someone who may change the folder renames " +
              kept + " to \"plan.txt\"; meanwhile the earlier file can be downloaded as " + kept + "; nothing was "
              "downloaded",
       kFetched + "Soubor „plan.txt“ na serveru není. Nic nebylo staženo, místní soubor zůstal beze změny.\nNedokončená "
                  "výměna souboru na serveru odložila jeho dřívější podobu jako " + keptCzech + ", a tu se nepodařilo "
                  "vrátit pod původní jméno. Server nedovolí uživateli „relaytest“ zakládat soubory ve složce „./“, a tak "
                  "dřívější podobu pod původní jméno nevrátí žádný jeho přenos. Až nebude probíhat žádný přenos souboru "
                  "„plan.txt“, musí ten, kdo smí složku měnit, přejmenovat " + keptCzech + " na „plan.txt“. Dřívější "
                  "podobu lze mezitím stáhnout jako " + keptCzech + "."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RelayFailureText(RelayOf(c.upload), c.description).toStdString(), c.czech) << c.description;
  // A notice about a transfer that went through has no failed files to name, so the function takes
  // the description alone. The English gives the date after "put back under its name", but the
  // Czech moves it up beside the name of the copy, before the main verb. "By the server's clock"
  // has to be kept, as it says which clock the date was read by, and the remark that the date lies
  // ahead follows it inside the same brackets.
  EXPECT_EQ(RelaySettledCopiesText("\"plan.txt\" was not on the server: a replace that did not finish had left the "
                                   "earlier file aside as " + kept + ", which was put back under its name (dated "
                                   "2026-12-27 07:00:00 UTC by the server's clock, ahead of the server's clock: a date "
                                   "set, not written)")
                .toStdString(),
            "Soubor „plan.txt“ na serveru nebyl: nedokončená výměna odložila jeho dřívější podobu jako " + keptCzech +
                " (s datem 2026-12-27 07:00:00 UTC podle hodin serveru, napřed oproti hodinám serveru: datum bylo "
                "nastaveno, nevzniklo zápisem) a FileRelay ji před přenosem vrátil pod původní jméno.");
  // Without a date the sentence has no brackets at all. The record that could not be removed gets
  // a sentence of its own, which says what the record is for, so that a user who finds the folder
  // on the server can tell what it is.
  EXPECT_EQ(RelaySettledCopiesText("\"plan.txt\" was not on the server: a replace that did not finish had left the "
                                   "earlier file aside as " + kept + ", which was put back under its name; the record of "
                                   "when a note dated ahead was first seen, which could not be removed, stays beside it "
                                   "as " + record)
                .toStdString(),
            "Soubor „plan.txt“ na serveru nebyl: nedokončená výměna odložila jeho dřívější podobu jako " + keptCzech +
                " a FileRelay ji před přenosem vrátil pod původní jméno. Záznam " + recordCzech + " o tom, kdy poznámku "
                "s datem napřed poprvé uviděl některý přenos, se nepodařilo odstranit a zůstal na serveru vedle.");
}

// A name the server's listing cannot carry is refused with the reason, and its line break is
// shown as the control shows it, so that the window's lines stay whole.
TEST(RelayMessagesTest, ANameHoldingALineBreakIsRefusedWithItsReason) {
  RelayArguments relay = RelayOf(true);
  // Here the name holds a real line break, a single character, whereas the description below holds
  // a backslash and an "n". The opening line is built from this argument, so RelayFailureText has
  // to turn the break into the two visible characters itself; otherwise the first line would be
  // split in the middle of the name.
  relay.remoteFile = "docs/two\nlines.txt";
  // The name inside the description arrives with its break already made visible and must pass
  // through as it is. Turning its backslash into two would show „docs/two\\nlines.txt“ with a
  // doubled backslash in the second line while the first line shows a single one.
  EXPECT_EQ(RelayFailureText(relay, "3: \"docs/two\\nlines.txt\" holds a line break in its name, which the server's "
                                    "listing of the folder cannot carry: an upload could not find the file there "
                                    "again to replace it safely; nothing was uploaded")
                .toStdString(),
            "Soubor „/home/odhadce/plan.txt“ se nepodařilo odeslat na server 127.0.0.1 jako „docs/two\\nlines.txt“.\n"
            "Název „docs/two\\nlines.txt“ obsahuje zalomení řádku, které výpis složky ze serveru nedokáže přenést: "
            "odesílání by v něm soubor znovu nenašlo, a nemohlo by jej tedy bezpečně nahradit. Nic nebylo odesláno.");
}

// A transfer that went through after putting back the earlier file that an unfinished replace had
// left aside says so: of several copies the newest, with the others named, each with its date, and
// the unfinished new files it left where they were.
TEST(RelayMessagesTest, CopiesPutBackBeforeATransferAreToldInCzech) {
  // Has no closing punctuation, because cases add either "; " with a further clause or a date in
  // brackets. Used alone, it is also the shortest notice there can be in this table: one undated
  // copy put back and nothing left over.
  const std::string putBack = "\"plan.txt\" was not on the server: a replace that did not finish had left the "
                              "earlier file aside as \"plan.txt.previous-k1k1k1k1\", which was put back under its name";
  // Already ends with a full stop, so a leftover told in the English after "; " becomes a separate
  // Czech sentence after a space. The case with a dated copy can't build on this fragment, since
  // the date goes in the middle, right after the copy's name, and writes the sentence out in full.
  const std::string czech = "Soubor „plan.txt“ na serveru nebyl: nedokončená výměna odložila jeho dřívější podobu jako "
                            "„plan.txt.previous-k1k1k1k1“ a FileRelay ji před přenosem vrátil pod původní jméno.";
  // The cases add leftovers one kind after another, then go over to several copies. In the one
  // with most clauses, two empty folders are told differently: the one ending in c1c1c1c1 was made
  // to read the server's clock, while of c2c2c2c2 only the name suggests that, so its text says
  // that nothing shows who made it. Both must keep their own sentence and not be joined into one
  // list.
  const struct {
    // The names in the text are the only source of what the notice is about: the cases with
    // list.csv and memo.txt would fail if „plan.txt“ were assumed. Small differences carry meaning
    // and must survive: "beside it" gives "na serveru vedle" but "on the server" only "na
    // serveru", and "31 seconds at least" for two files gives "nejméně 31 s", while the time for a
    // single file has no "nejméně".
    std::string settled;
    // Verbs and pronouns follow the number of files in each sentence separately. With two copies
    // of list.csv, one is put back and the other "zůstala"; with three of memo.txt, dated 07:00,
    // 06:00 and 04:00, the first is put back and the other two "zůstaly". The same goes for the
    // new files, "lze jej odstranit" against "lze je odstranit", and for the notes, "Poznámku
    // výměny" against "Poznámky výměn".
    std::string czech;
  } cases[] = {
      {putBack, czech},
      {putBack + "; the unfinished new file of a replace, which nothing had written for 3617 seconds, stays beside it "
                 "as \"plan.txt.partial-t1t1t1t1\"",
       czech + " Nedokončený nový soubor výměny, do kterého nikdo nezapisoval 3617 s, zůstal na serveru vedle jako "
               "„plan.txt.partial-t1t1t1t1“; už k žádnému běžícímu přenosu nepatří a lze jej odstranit."},
      {putBack + "; the unfinished new file of a replace, whose declared end has passed, stays beside it as "
                 "\"plan.txt.partial-t1t1t1t1\"; the note of the replace, which could not be removed, stays beside it "
                 "as \"plan.txt.partial-t1t1t1t1.ends-within-725s\"; the empty folder made to read the server's clock "
                 "stays beside it as \"plan.txt.clock-c1c1c1c1\"",
       czech + " Nedokončený nový soubor výměny, jejíž ohlášený konec již uplynul, zůstal na serveru vedle jako "
               "„plan.txt.partial-t1t1t1t1“; už k žádnému běžícímu přenosu nepatří a lze jej odstranit. Poznámku výměny "
               "„plan.txt.partial-t1t1t1t1.ends-within-725s“ se nepodařilo odstranit a zůstala na serveru vedle. "
               "Prázdná složka „plan.txt.clock-c1c1c1c1“, podle jejíhož data se zjišťoval čas serveru, zůstala na "
               "serveru vedle."},
      {putBack + "; the unfinished new file of a replace, which nothing had written for 1 second, stays beside it as "
                 "\"plan.txt.partial-t1t1t1t1\"; the empty notes \"plan.txt.partial-t2t2t2t2.ends-within--5s\", "
                 "\"plan.txt.partial-t3t3t3t3.ends-within-xs\", which declare no end in seconds and so held the name for "
                 "no time, were removed; the empty folder \"plan.txt.clock-c2c2c2c2\", named as a reading of the "
                 "server's clock names it, stays as nothing shows who made it; the empty folder made to read the server's clock stays on the server "
                 "as \"plan.txt.clock-c1c1c1c1\"",
       czech + " Nedokončený nový soubor výměny, do kterého nikdo nezapisoval 1 s, zůstal na serveru vedle jako "
               "„plan.txt.partial-t1t1t1t1“; už k žádnému běžícímu přenosu nepatří a lze jej odstranit. Prázdné poznámky "
               "„plan.txt.partial-t2t2t2t2.ends-within--5s“, „plan.txt.partial-t3t3t3t3.ends-within-xs“, které neuvádějí "
               "konec v sekundách, a jméno tedy nedržely, byly odstraněny. Prázdná složka „plan.txt.clock-c2c2c2c2“ "
               "má jméno, jaké dává zjišťování času serveru, ale nic neukazuje, kdo ji založil, a tak zůstala na serveru "
               "vedle. Prázdná složka "
               "„plan.txt.clock-c1c1c1c1“, podle jejíhož data se zjišťoval čas serveru, zůstala na serveru."},
      {putBack + " (dated 2026-12-27 07:00:00 UTC, ahead of the server's clock: a date set, not written)",
       "Soubor „plan.txt“ na serveru nebyl: nedokončená výměna odložila jeho dřívější podobu jako "
       "„plan.txt.previous-k1k1k1k1“ (s datem 2026-12-27 07:00:00 UTC, napřed oproti hodinám serveru: datum "
       "bylo nastaveno, nevzniklo zápisem) a FileRelay ji před přenosem vrátil pod původní jméno."},
      {"\"list.csv\" was not on the server: replaces that did not finish had left earlier files of it aside as "
       "\"list.csv.previous-bbbb2222\" (dated 2026-12-18 08:00:00 UTC), \"list.csv.previous-aaaa1111\" (dated "
       "2026-12-18 07:00:00 UTC); the newest, \"list.csv.previous-bbbb2222\", was put back under its name, and "
       "\"list.csv.previous-aaaa1111\" stays beside it; should another of them belong under the name, rename it to "
       "\"list.csv\"",
       "Soubor „list.csv“ na serveru nebyl: nedokončené výměny odložily jeho dřívější podoby jako "
       "„list.csv.previous-bbbb2222“ (s datem 2026-12-18 08:00:00 UTC), „list.csv.previous-aaaa1111“ (s datem "
       "2026-12-18 07:00:00 UTC). FileRelay před přenosem vrátil pod původní jméno nejnovější z nich, "
       "„list.csv.previous-bbbb2222“; „list.csv.previous-aaaa1111“ zůstala na serveru vedle. Patří-li pod původní "
       "jméno jiná z nich, přejmenujte ji na „list.csv“."},
      {"\"memo.txt\" was not on the server: replaces that did not finish had left earlier files of it aside as "
       "\"memo.txt.previous-dddd4444\" (dated 2026-12-18 07:00:00 UTC), \"memo.txt.previous-eeee5555\" (dated 2026-12-18 06:00:00 UTC), \"memo.txt.previous-cccc3333\" "
       "(dated 2026-12-18 04:00:00 UTC); the newest, \"memo.txt.previous-dddd4444\", was put back under its name, and "
       "\"memo.txt.previous-eeee5555\", \"memo.txt.previous-cccc3333\" stay beside it; should another of them belong "
       "under the name, rename it to \"memo.txt\"; the unfinished new files of replaces, which nothing had written "
       "for 31 seconds at least, stay beside it as \"memo.txt.partial-t1t1t1t1\", \"memo.txt.partial-t2t2t2t2\"; the "
       "notes of the replaces, which could not be removed, stay beside it as "
       "\"memo.txt.partial-t1t1t1t1.ends-within-31s\", \"memo.txt.partial-t2t2t2t2.ends-within-45s\"",
       "Soubor „memo.txt“ na serveru nebyl: nedokončené výměny odložily jeho dřívější podoby jako "
       "„memo.txt.previous-dddd4444“ (s datem 2026-12-18 07:00:00 UTC), „memo.txt.previous-eeee5555“ (s datem 2026-12-18 06:00:00 UTC), "
       "„memo.txt.previous-cccc3333“ (s datem 2026-12-18 04:00:00 UTC). FileRelay před přenosem vrátil pod původní "
       "jméno nejnovější z nich, „memo.txt.previous-dddd4444“; „memo.txt.previous-eeee5555“, "
       "„memo.txt.previous-cccc3333“ zůstaly na serveru vedle. Patří-li pod původní jméno jiná z nich, přejmenujte ji "
       "na „memo.txt“. Nedokončené nové soubory výměn, do kterých nikdo nezapisoval nejméně 31 s, zůstaly na serveru "
       "vedle jako „memo.txt.partial-t1t1t1t1“, „memo.txt.partial-t2t2t2t2“; už k žádnému běžícímu přenosu nepatří a "
       "lze je odstranit. Poznámky výměn „memo.txt.partial-t1t1t1t1.ends-within-31s“, "
       "„memo.txt.partial-t2t2t2t2.ends-within-45s“ se nepodařilo odstranit a zůstaly na serveru vedle."},
  };
  // No arguments are built here, because the notice depends on the text alone and reads the same
  // after an upload and a download.
  for (const auto& c : cases) EXPECT_EQ(RelaySettledCopiesText(c.settled).toStdString(), c.czech) << c.settled;
}
