// Taking a child along on the page: offering the child's file as a download, reading a
// chosen file, and asking what to do when a child of that name exists already.
import { el } from "./el.dom.js";
import { dateiName, GROESSTE_DATEI, type Gelesen, kindDateiAus, kindDateiLesen, ABGELEHNT, ersetzenFrage } from "./mitnahme.js";
import type { Speicher } from "../storage/speicher.js";
import { verlassenVorbereiten } from "../storage/verlassen.dom.js";

/** How long an offered file's address stays valid: the host's save dialog reads it later. */
const ADRESSE_GILT_MS = 60_000;

/**
 * Offers the child's file as a download named after the child. What is still only in memory
 * is saved and pending writes go out first, so the file holds what the child just did. Inside the host the download goes to the
 * desktop's save dialog; in a browser it is an ordinary download.
 */
export async function kindAnbieten(name: string, speicher: Speicher, jetzt: number = Date.now()): Promise<void> {
  await verlassenVorbereiten(speicher);
  const text = await kindDateiAus(name, speicher, jetzt);
  const adresse = URL.createObjectURL(new Blob([text], { type: "application/octet-stream" }));
  const verweis = el("a", { href: adresse, download: dateiName(name), hidden: "" });
  document.body.append(verweis);
  verweis.click();
  verweis.remove();
  setTimeout(() => URL.revokeObjectURL(adresse), ADRESSE_GILT_MS);
}

/** Reads a chosen file and checks it; a file larger than any child's is not even read. */
export async function dateiLesen(datei: Blob): Promise<Gelesen> {
  if (datei.size > GROESSTE_DATEI) return { ok: false, satz: ABGELEHNT.zuGross };
  let text: string;
  try {
    text = await datei.text();
  } catch {
    return { ok: false, satz: ABGELEHNT.keinJson };
  }
  return kindDateiLesen(text);
}

/** The answers to the question about a child of the same name. */
export type ErsetzenAntwort = "ersetzen" | "neu" | "abbrechen";

const FRAGE_ID = "dialog-kind-ersetzen";

// The question's dialog is made the first time it is needed and then kept for the page life.
function frageDialog(): HTMLDialogElement {
  const vorhanden = document.getElementById(FRAGE_ID);
  if (vorhanden instanceof HTMLDialogElement) return vorhanden;
  const dialog = el(
    "dialog",
    { id: FRAGE_ID, class: "kind-loeschen-dialog", "aria-labelledby": "kind-ersetzen-titel" },
    el(
      "form",
      { method: "dialog" },
      el("h2", { id: "kind-ersetzen-titel" }, "Kind laden"),
      el("p", { id: "kind-ersetzen-text" }),
      el(
        "menu",
        {},
        el("button", { value: "abbrechen" }, "Abbrechen"),
        el("button", { value: "neu" }, "Als neues Kind"),
        el("button", { value: "ersetzen", class: "gefahr" }, "Ersetzen"),
      ),
    ),
  );
  document.body.append(dialog);
  return dialog;
}

/** Asks whether the file replaces the child of the same name or comes in as a new child. */
export function ersetzenFragen(name: string): Promise<ErsetzenAntwort> {
  const dialog = frageDialog();
  const text = dialog.querySelector("#kind-ersetzen-text");
  if (text != null) text.textContent = ersetzenFrage(name);
  dialog.returnValue = "";
  return new Promise((fertig) => {
    dialog.addEventListener(
      "close",
      () => fertig(dialog.returnValue === "ersetzen" || dialog.returnValue === "neu" ? dialog.returnValue : "abbrechen"),
      { once: true },
    );
    dialog.showModal();
    // The harmless answer has the focus, so a hasty Enter replaces nothing.
    dialog.querySelector<HTMLButtonElement>('button[value="abbrechen"]')?.focus();
  });
}
