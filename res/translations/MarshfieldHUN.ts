<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AppProfile</name>
    <message>
        <source>Marshfield cannot save its settings in %1 (%2).

Changes you make now will be lost when you close it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © %1 BrambleWare. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support forum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video tutorials:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditTextDlg</name>
    <message>
        <source>Enter Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CElderlyInfirmPage</name>
    <message>
        <source>Insert adds, F2 renames and Delete deletes the selected entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Elders ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ublishers ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of mo&amp;nths:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of publishers to &amp;visit each month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting pu&amp;blisher:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGroupDlg</name>
    <message>
        <source>Field Service Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group details ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is &amp;Ministerial Servant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overseer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ssistant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Families ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family s&amp;hepherded by:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMarshfieldPropertySheet</name>
    <message>
        <source>Elderly &amp;&amp; Infirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shepherding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Marshfield ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marshfield cannot make a report file in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report preview cannot be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This command is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMoveFamilyDlg</name>
    <message>
        <source>Move Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field service &amp;group to move to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <source>Report Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report %1 could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CShepherdingPage</name>
    <message>
        <source>&amp;Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Needs Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting &amp;month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Families &amp;per month:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWebBrowser</name>
    <message>
        <source>The browser that shows the report stopped (exit code %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElderlyInfirmSchedule</name>
    <message>
        <source>There are no publishers to share out among the elders.

Add the publishers to be visited, then make the schedule again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The report took too long to load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template did not turn the schedule into a page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report cannot be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another style on the page, or import the template again, then preview once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShepherdingRota</name>
    <message>
        <source>There is already a group named &quot;%1&quot;. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Month</source>
        <comment>17</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <comment>18</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>19</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>20</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week 1</source>
        <comment>22</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week 2</source>
        <comment>23</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week 3</source>
        <comment>24</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week 4</source>
        <comment>25</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week 5</source>
        <comment>26</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected group?</source>
        <comment>27</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family:</source>
        <comment>28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected family?</source>
        <comment>29</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to move this family to the top of the list?</source>
        <comment>30</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group: %s</source>
        <comment>31</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servant: %s</source>
        <comment>32</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overseer: %s</source>
        <comment>33</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant: %s</source>
        <comment>34</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Families: %d</source>
        <comment>35</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Service Groups</source>
        <comment>36</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings saved to ZIP file!</source>
        <comment>37</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify ZIP Archive:</source>
        <comment>38</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP Archive (*.ZIP)|*.ZIP||</source>
        <comment>39</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem exporting settings!</source>
        <comment>40</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ZIP Archive:</source>
        <comment>41</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file selected is not a backup zip archive.</source>
        <comment>42</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem importing settings!</source>
        <comment>43</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <comment>44</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <comment>45</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolving name: %1</source>
        <comment>46</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolved name to %1</source>
        <comment>47</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <comment>48</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirecting to %1</source>
        <comment>49</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting file information</source>
        <comment>50</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while attempting to download the file, Error:%1</source>
        <comment>51</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred connecting to the server, Error:%1</source>
        <comment>52</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to receive a valid response from the server, Error:%1</source>
        <comment>53</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to receive a valid HTTP response from the server, Response Code:%1</source>
        <comment>54</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while downloading the file, Error:%1</source>
        <comment>55</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% of %2 Completed</source>
        <comment>56</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving the file</source>
        <comment>57</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>58</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>59</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>60</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 sec</source>
        <comment>61</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <comment>62</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <comment>63</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>64</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 copied)</source>
        <comment>66</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bytes/Sec</source>
        <comment>67</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB/Sec</source>
        <comment>68</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.
Do you want to replace it?</source>
        <comment>69</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while opening the file to be downloaded, Error:%1</source>
        <comment>70</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborting transfer</source>
        <comment>71</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while seeking to the end of the file to be downloaded, Error:%1</source>
        <comment>72</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most recent version (%0.2f) is not yet available in this language.
Try checking again in a few days time.</source>
        <comment>73</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update has been downloaded. The program will now close and run the setup program.</source>
        <comment>74</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a newer version (%s) available for download.
Would you like to download the new version now?</source>
        <comment>75</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have the most recent version (%s) installed.</source>
        <comment>76</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22.0.0</source>
        <comment>77</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates not currently available, please check again later.  View Error Log?</source>
        <comment>78</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>79</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF||</source>
        <comment>80</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program will now close down and restart for the changes to take effect.</source>
        <comment>107</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elder:</source>
        <comment>5000</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher or Family:</source>
        <comment>5001</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected entry?</source>
        <comment>5002</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>5003</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marshfield</source>
        <comment>57344</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StylePicker</name>
    <message>
        <source>St&amp;yle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import report templates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateCheck</name>
    <message>
        <source>The report %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report names no report template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
