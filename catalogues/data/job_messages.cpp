// job_messages.cpp - texts of the job_messages catalogue: jobs that the host
// hands to a worker.
#include "catalogues/VKCatalogueData.h"

namespace {
// A result that cannot be parsed comes with a {detail}, one that cannot be received has only the
// {jobid}. download_failed names the source first, then the local target.
constexpr TCatalogueEntry kJobMessages[] = {
    {u"job_canceled", u"Auftrag wurde vom Benutzer abgebrochen.", ""},
    {u"out_of_memory", u"Für den Auftrag ist nicht genügend Arbeitsspeicher verfügbar.", ""},
    {u"parsing_msg_result_failed",
     u"Das Ergebnis des Auftrags {jobid} konnte nicht geparst werden: {detail}", "{jobid}{detail}"},
    {u"receiving_msg_result_failed", u"Das Ergebnis des Auftrags {jobid} konnte nicht empfangen werden.",
     "{jobid}"},
    {u"download_failed", u"Die Datei '{remote}' konnte nicht nach '{local}' heruntergeladen werden.",
     "{remote}{local}"},
    {u"executing_with", u"Der Auftrag wird mit folgender Befehlszeile ausgeführt: {cmd} {opts}", "{cmd}{opts}"},
    {},
};
}  // namespace

// executing_with puts a blank between {cmd} and {opts}, so the options need no leading blank.
VK_CATALOGUE(job_messages, kJobMessages);
