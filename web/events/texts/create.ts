const discordNote = "Needs Discord setup and a real channel key before enabling.";
const replaceChannel = "Replace the placeholder channel key.";
const keepLogOnly = "Keep log-only or add another action later.";
const recipeReviewPoints = {
  reviewPoint1: "Confirm the Discord channel key is correct for this server.",
  reviewPoint2: "Review the final message wording before enabling it.",
} as const;

/** The create dialog, with the starter templates and the guided recipes. */
export const createTexts = {
  badges: {
    advanced: "Advanced",
    advancedTemplate: "Advanced template",
    beginner: "Beginner",
    beginnerTemplate: "Beginner template",
    blank: "Blank draft",
    recipeRequiresSetup: "Recipe requires setup",
    recipeUnavailable: "Recipe unavailable",
    unsavedChanges: "Unsaved changes",
    unsavedDraft: "Unsaved draft",
  },
  blankDraft: {
    reviewPoint1: "Choose the event type and event name you want before saving.",
    reviewPoint2: "Write and validate the script before enabling it.",
    summary: "Started a blank draft for {{eventType}}.",
    title: "Blank event draft",
  },
  builtInTemplates: {
    chatHelpLog: {
      name: "Log help requests",
      purpose: "Highlight chat messages that start with a help-style trigger.",
      customizeTrigger: "Replace !help with your real trigger.",
      customizeEscalation: "Keep log-only or escalate later.",
    },
    chatSuspiciousDiscord: {
      name: "Discord alert for suspicious chat",
      purpose: "Send a staff-facing Discord alert when a watched chat phrase appears.",
      dependencyNote: "Needs Discord setup and a real staff-alert channel key before enabling.",
      customizeChannel: "Replace the placeholder staff-alert channel key.",
      customizePhrase: "Change the watched phrase for your moderators.",
    },
    playerJoinedDiscord: {
      name: "Discord notify on join",
      purpose: "Post a simple Discord message when a player joins the server.",
      dependencyNote: discordNote,
      customizeChannel: replaceChannel,
      customizeMessage: "Review the join message wording.",
    },
    playerJoinedLog: {
      name: "Log player join",
      purpose: "Record a simple log line when a player joins the server.",
      customizeMessage: "Adjust the join log wording.",
      customizeFollowUp: keepLogOnly,
    },
    playerLeftDiscord: {
      name: "Discord notify on leave",
      purpose: "Post a simple Discord message when a player leaves the server.",
      dependencyNote: discordNote,
      customizeChannel: replaceChannel,
      customizeMessage: "Choose the leave message or channel.",
    },
    playerLeftLog: {
      name: "Log player leave",
      purpose: "Record a simple log line when a player leaves the server.",
      customizeMessage: "Adjust the leave log wording.",
      customizeFollowUp: keepLogOnly,
    },
  },
  chooser: {
    blankBadge: "Full control",
    blankDescription: "Start with an empty event draft and configure everything manually.",
    blankTitle: "Start blank",
    description: "Choose how you want to create the next event.",
    openBlank: "Create blank draft",
    openRecipe: "Browse recipes",
    openTemplate: "Browse templates",
    recipeBadge: "Guided setup",
    recipeDescription: "Start from a guided automation goal such as sending a Discord notification.",
    recipeTitle: "Start from recipe",
    templateBadge: "Code starter",
    templateDescription: "Start from a script template tied to a specific event type.",
    templateTitle: "Start from template",
    title: "Create event",
  },
  recipePicker: {
    create: "Create draft",
    createDisabled: "Create disabled draft",
    description:
      "Recipes create a single event draft and then hand off to the normal editor for review, validation, and save.",
    title: "Guided recipes",
  },
  recipeStates: { requiresSetup: "Requires setup", unavailable: "Unavailable" },
  recipes: {
    requiresSetupDescription:
      "This recipe stays visible because it is a valid automation goal, but Discord still needs setup or a script-target channel before the draft should be enabled.",
    unavailableDescription:
      "This recipe cannot be completed from this account because the required Discord visibility or event-management capability is not available.",
    discordPlayerJoined: {
      eventName: "Discord: Player joined",
      name: "Discord notification when a player joins",
      purpose: "Post a simple Discord message when a player joins the server.",
      summary: 'Creates a player.joined event draft that posts into Discord channel key "{{channelKey}}".',
      ...recipeReviewPoints,
    },
    discordPlayerLeft: {
      eventName: "Discord: Player left",
      name: "Discord notification when a player leaves",
      purpose: "Post a simple Discord message when a player leaves the server.",
      summary: 'Creates a player.left event draft that posts into Discord channel key "{{channelKey}}".',
      ...recipeReviewPoints,
    },
  },
  templateDraft: {
    eventName: "New {{template}}",
    summary: "Created a new draft from the {{eventType}} template. {{purpose}}",
    title: "Template-based event draft",
  },
  templateFallbacks: {
    customizeBehavior: "Adjust the main script behavior to match what this server should do.",
    customizeChannel: "Review the Discord channel key or delivery target first.",
    customizeEventName: "Rename the event so operators can recognize it later.",
    customizeMessage: "Review the message text or embed content before enabling it.",
    purpose: "Starter script for {{eventType}}.",
  },
  templatePicker: {
    allEventTypes: "All",
    create: "Create draft",
    customizeFirst: "Customize first:",
    description: "Pick a template to create a new draft without overwriting the current script in place.",
    empty: "No starter templates are currently available.",
    emptyFiltered: "No templates match these filters.",
    eventTypeLabel: "Event Type",
    searchLabel: "Filter templates",
    searchPlaceholder: "Search by goal, event type, category, or delivery",
    title: "Templates",
  },
  templateTags: {
    action: { automate: "Automate", debug: "Debug", notify: "Notify" },
    delivery: { discord: "Discord", local: "Local", telnet: "Telnet" },
    noise: { high: "Higher noise", low: "Low noise" },
    requiresSetup: "Setup required",
    startsDisabled: "Starts disabled",
  },
} as const;
