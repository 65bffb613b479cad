// First, so that the features' style sheets come after the base rules.
import "./styles/index.css";
import { askForFirstScreenFonts } from "./app/firstScreenFonts";
import { readLocalData } from "./app/localData";

/**
 * Reading the rest of the page's script takes a while, and nothing is asked for while it is being read. So the fonts
 * and the local data of the first screen are asked for before, by this small part, and have arrived when it is done.
 */
const localData = readLocalData();
void askForFirstScreenFonts()
  .then(() => import("./app/boot"))
  .then(({ boot }) => boot(localData));
