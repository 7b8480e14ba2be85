// The children's profiles: the stored list of children, their ids and their monster's picture.
// Where the list and each child's data are kept is the storage's business (storage/).
export { ID_LAENGE, ID_ZEICHEN, neueKindId, sichereZufallsBytes, type ZufallsBytes } from "./kindid.js";
export { idBrauchbar, Kind, Kinderliste, NAME_LAENGE } from "./kind.js";
export { kindBild, type KindLeser } from "./kindbild.js";
