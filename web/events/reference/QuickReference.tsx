import { Fragment } from "react";
import { EntryCard, EntryList } from "../controls/EntryCard";
import { EmptySection } from "./EmptySection";
import { ExampleList } from "./Examples";
import { type LanguageCard, languageCardsMatching, type Piece } from "./languageCards";

function Sentence({ pieces, className }: { pieces: Piece[]; className?: string }) {
  return (
    <p className={className}>
      {pieces.map((piece, index) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: the pieces of a sentence never move
        <Fragment key={index}>
          {index > 0 && " "}
          {typeof piece === "string" ? (
            piece
          ) : (
            <>
              <code className="reference-inline-code">{piece.code}</code>
              {piece.mark}
            </>
          )}
        </Fragment>
      ))}
    </p>
  );
}

function Card({ card: { title, body, lead, examples, notes, footers } }: { card: LanguageCard }) {
  return (
    <EntryCard title={<strong>{title}</strong>}>
      <Sentence className="muted" pieces={body} />
      {lead && <Sentence pieces={lead} />}
      <ExampleList lines={examples} />
      {notes?.map((note) => (
        <p key={note}>{note}</p>
      ))}
      {footers.map((pieces) => (
        <Sentence key={JSON.stringify(pieces)} className="muted" pieces={pieces} />
      ))}
    </EntryCard>
  );
}

/** `showsEmptyState` is off while something else on the tab matches the search. */
export function QuickReference({ term, showsEmptyState }: { term: string; showsEmptyState: boolean }) {
  const cards = languageCardsMatching(term);
  if (cards.length === 0) return showsEmptyState && <EmptySection filtered />;
  return (
    <EntryList>
      {cards.map((card) => (
        <Card key={card.title} card={card} />
      ))}
    </EntryList>
  );
}
