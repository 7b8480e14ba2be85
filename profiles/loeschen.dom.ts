// The question before something is deleted: a modal dialog with "Abbrechen" and "Löschen",
// used for a child's profile and for a child's numbers alike.
import { element } from "./el.dom.js";
import type { Kind } from "./kind.js";

/**
 * Shows the question in the delete dialog with this id (its text in the element `textId`)
 * and resolves true when the dialog was closed with "Löschen", false on any other close.
 */
export function loeschenFragen(dialogId: string, textId: string, frage: string): Promise<boolean> {
  const dialog = element<HTMLDialogElement>(dialogId);
  element(textId).textContent = frage;
  dialog.returnValue = "";
  return new Promise((fertig) => {
    dialog.addEventListener("close", () => fertig(dialog.returnValue === "loeschen"), { once: true });
    if (!dialog.open) dialog.showModal();
    // The harmless answer has the focus, so a hasty Enter deletes nothing.
    dialog.querySelector<HTMLButtonElement>('button[value="abbrechen"]')?.focus();
  });
}

/** Opens the delete dialog for the child; true when it was closed with "Löschen". */
export function loeschenBestaetigen(kind: Kind): Promise<boolean> {
  return loeschenFragen(
    "dialog-kind-loeschen",
    "kind-loeschen-text",
    "Alles von " +
      kind.name +
      " ist danach weg: die Zahlen, Mumpels Wachstum, die eigenen Texte und die Einstellungen. " +
      "Das lässt sich nicht rückgängig machen.",
  );
}
