// Entry of the document: the start flow finds the child who practises, opens its storage
// and then loads the practice screen.
import { seiteStarten } from "../profiles/index.dom.js";

void seiteStarten({
  bildschirmLaden: async () => (await import("./bildschirm.dom.js")).bildschirmZeigen(),
});
