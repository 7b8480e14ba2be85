// Reloading the page without losing what the child just did.
import { aktiverSpeicher, wegschreibenAbwarten, type Speicher } from "./speicher.js";

/** Sent on the window right before the page reloads, so media can let go of their players. */
export const NEULADEN_EREIGNIS = "klackerlo-neuladen";

/**
 * Waits until the pending changes of the storage (default: the active one) are written back,
 * then reloads the page. Inside the host a reload does not wait for store commands that were
 * never sent, so every reload of the program goes through here.
 */
export async function seiteNeuLaden(speicher: Speicher = aktiverSpeicher()): Promise<void> {
  await wegschreibenAbwarten(speicher);
  window.dispatchEvent(new Event(NEULADEN_EREIGNIS));
  location.reload();
}
